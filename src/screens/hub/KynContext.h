#pragma once

#include "engine/Event.h"
#include "engine/binding/Collection.h"
#include "engine/binding/UpdatedContext.h"
#include "ui/popups/PopupManager.h"

#include <functional>
#include <memory>

Q_MOC_INCLUDE("screens/hub/games/KynGamesContext.h")
Q_MOC_INCLUDE("screens/hub/news/KynNewsCollectionContext.h")
Q_MOC_INCLUDE("screens/hub/saves/KynSavesContext.h")
Q_MOC_INCLUDE("screens/hub/signin/KynAuthsContext.h")
Q_MOC_INCLUDE("screens/hub/signin/KynEmailContext.h")
Q_MOC_INCLUDE("screens/hub/vip/KynVIPContext.h")
Q_MOC_INCLUDE("screens/hub/SocialLinkContext.h")

namespace wrenfall {

class KynAuthsContext;
class KynEmailContext;
class KynGamesContext;
class KynNewsCollectionContext;
class KynSavesContext;
class KynVIPContext;
class SocialLinkContext;
struct KynUser;

/// The hub overlay: the player's hub account with its saves, its sign-in methods, its VIP rank, the hub's news and the
/// maker's other games. It lives as long as the meta screen, and only what depends on the account follows a new one.
class KynContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_CHILD(KynGamesContext, GameOverview)
    BOUND_CHILD(KynAuthsContext, AuthOverview)
    /// The e-mail sign-in and its forms.
    BOUND_CHILD(KynEmailContext, EmailAuth)
    BOUND_CHILD(KynSavesContext, SaveGames)
    BOUND_CHILD(KynVIPContext, VipOverview)
    BOUND_CHILD(KynNewsCollectionContext, News)
    /// Something runs that the player waits for.
    BOUND(bool, IsLoading, false)
    /// A save to the cloud runs.
    BOUND(bool, SaveInProgress, false)
    BOUND(bool, GamesDisplayed, false)
    BOUND(bool, AuthDisplayed, false)
    BOUND(bool, VipDisplayed, false)
    BOUND(bool, NewsDisplayed, false)
    /// What the player typed to confirm the account's deletion.
    BOUND(QString, DeletionConfirmation, u""_s)
    BOUND(bool, CanDelete, false)
    /// The maker's pages on social networks, in the order the game's data lists them.
    BOUND_LIST(SocialLinkContext, Socials)
    BOUND(bool, GamesTabAvaible, true)
    Q_PROPERTY(wrenfall::PopupManager* PopupManager READ GetPopupManager CONSTANT)

public:
    static inline const QString POPUP = u"Kyn"_s;
    static inline const QString ACCOUNT_DELETION_POPUP = u"KynAccountDeletion"_s;
    static inline const QString VIP_REWARD_POPUP = u"KynVIPReward"_s;
    static inline const QString VIP_INSTRUCTIONS_POPUP = u"KynVIPInstructions"_s;
    /// Openings of the sign-in tab while it is shown, after which the Facebook row appears whatever the constants say.
    static constexpr int FACEBOOK_AFTER_OPENINGS = 11;

    explicit KynContext(std::shared_ptr<const KynUser> user);
    ~KynContext() override;

    void SetKynUser(std::shared_ptr<const KynUser> user);
    const std::shared_ptr<const KynUser>& User() const { return user; }
    /// The overlay's own popups, over the overlay and under nothing else.
    wrenfall::PopupManager& Popups() { return popups; }
    wrenfall::PopupManager* GetPopupManager() { return &popups; }

    Q_INVOKABLE void OpenAuth();
    Q_INVOKABLE void OpenGames();
    Q_INVOKABLE void OpenVip();
    Q_INVOKABLE void OpenNews();
    Q_INVOKABLE void OpenKyn();
    Q_INVOKABLE void CloseKyn();
    Q_INVOKABLE void CloseAllPopups() { popups.CloseAllPopups(); }

    Q_INVOKABLE void OnOpenDeleteKynUser();
    Q_INVOKABLE void OnDeleteKynUser();
    Q_INVOKABLE void OnNewSavegame();
    /// Without an address it goes to the support.
    Q_INVOKABLE void SendEmailToSupport(const QString& subject, const QString& body, const QString& email = {});
    Q_INVOKABLE void SearchForGoogle() {}

    /// Saves to the cloud before this device leaves its save. A registered player goes on only once the server holds
    /// that save, since leaving deletes the local one; a guest has no server copy to wait for.
    void SaveBeforeLeaving(std::function<void()> leave);
    /// The result of a save to the cloud, in a message.
    void ShowSaveResult(bool success);

    void Update(float elapsed) override;

private:
    void ShowTab(QProperty<bool>& tab);
    void BuildNewsWhenListed();

    std::shared_ptr<const KynUser> user;
    wrenfall::PopupManager popups;
    int authOpenings = 0;
    std::vector<Subscription> subscriptions;
};

/// The body of a support e-mail from the hub, escaped for an address: the text, a rule and the hub account's id.
QString KynSupportBody(const QString& body, const QString& hubUserId);

} // namespace wrenfall
