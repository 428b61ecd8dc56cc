#pragma once

#include "engine/Event.h"
#include "engine/binding/Collection.h"
#include "model/hub/ResourceDefinition.h"
#include "model/records/BoosterPackTemplate.h"
#include "ui/popups/BlockingFlag.h"

#include <functional>
#include <optional>

Q_MOC_INCLUDE("screens/hub/KynContext.h")
Q_MOC_INCLUDE("screens/meta/options/OptionsContext.h")
Q_MOC_INCLUDE("screens/shop/SpendConfirmationContext.h")
Q_MOC_INCLUDE("screens/shop/packs/BoosterPackContext.h")
Q_MOC_INCLUDE("screens/shop/promo/KynPopupContext.h")
Q_MOC_INCLUDE("screens/shop/gems/ConversionPromoContext.h")
Q_MOC_INCLUDE("screens/shop/gems/IAPPopupContext.h")
Q_MOC_INCLUDE("screens/shop/items/ItemShopContext.h")
Q_MOC_INCLUDE("screens/workshop/side/FactoryPresetContext.h")
Q_MOC_INCLUDE("screens/meta/friends/FriendsContext.h")
Q_MOC_INCLUDE("screens/meta/rating/RatingContext.h")
Q_MOC_INCLUDE("screens/meta/blueprints/BlueprintsContext.h")
Q_MOC_INCLUDE("screens/meta/resets/HardResetContext.h")
Q_MOC_INCLUDE("screens/meta/resets/MetaResetPopupContext.h")

namespace wrenfall {

class BlueprintsContext;
class BoosterPackContext;
class ConversionPromoContext;
class HardResetContext;
class MetaResetPopupContext;
class FactoryPresetContext;
class FriendsContext;
class RatingContext;
class GameViewContext;
class IAPPopupContext;
class KynContext;
class KynPopupContext;
class OptionsContext;
class ItemShopContext;
class SpendConfirmationContext;
struct KynUser;

/// Everything above the two workshops: the dynasty, the shops, the options and their popups. Every screen that talks to
/// the server asks its gates first, and leaves the waiting and the bad news to it.
class MetaContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

    // The screens, in the order in which they are built.
    BOUND_CHILD(IAPPopupContext, IAPPopupContext)
    BOUND_CHILD(ItemShopContext, ItemShopContext)
    BOUND_CHILD(ConversionPromoContext, ConversionPromoContext)
    BOUND_CHILD(OptionsContext, OptionsContext)
    BOUND_CHILD(FactoryPresetContext, FactoryPresetContext)
    BOUND_CHILD(HardResetContext, HardResetContext)
    BOUND_CHILD(MetaResetPopupContext, MetaResetPopupContext)
    BOUND_CHILD(BlueprintsContext, BlueprintsContext)
    BOUND_CHILD(SpendConfirmationContext, SpendConfirmationContext)
    /// The hub overlay.
    BOUND_CHILD(KynContext, kynContext)
    BOUND_CHILD(RatingContext, RatingContext)
    BOUND_CHILD(FriendsContext, FriendsContext)

    // Lore, blueprints and scores. They follow the game only while a meta tab is shown.
    BOUND(double, AlltimeLore, 0)
    BOUND(double, AvailableLore, 0)
    BOUND(double, NeededLoreForNextHigherConversion, 0)
    BOUND(double, LoreScore, 0)
    BOUND(double, BlueprintScore, 0)
    BOUND(double, AchievementScore, 0)
    BOUND(double, DynastyScore, 0)
    BOUND(QString, CurrentPointsToLoreConversion, u""_s)
    BOUND(QString, NewPointsToLoreConversion, u""_s)
    BOUND(QString, PointsToLoreTooltip, u""_s)
    BOUND(int, BlueprintCount, 0)
    BOUND(int, MaxBlueprints, 0)
    BOUND(bool, TooManyBlueprints, false)
    BOUND(QString, BlueprintCapTooltip, u""_s)
    /// Several blueprints are being picked for a sale.
    BOUND(bool, BlueprintEditMode, false)
    BOUND(bool, EnableFriends, true)
    /// The hint at a new booster pack. Only layouts change it.
    BOUND(bool, NewBoosterPopup, true)
    /// The player's packs, the running event's first.
    BOUND_LIST(BoosterPackContext, BoosterPacks)
    /// The pack that the pack popup shows; none while it is closed.
    BOUND_WITH_SETTER(wrenfall::BoosterPackContext*, SelectedBoosterPack, nullptr)

    BOUND(QString, Version)
    BOUND(bool, KynAvailable, false)
    BOUND(bool, KynPopupAvailable, false)
    /// The hub's offer of the week; none until a popup campaign runs.
    BOUND_CHILD(KynPopupContext, KynPopup)
    /// The hint that a second press of the back key quits.
    BOUND(bool, ShowQuitWithBack, false)
    BOUND_WITH_SETTER(QString, ActivePremiumTab)

    // Popups that block the board.
    BOUND(bool, BlockGameInput, false)
    wrenfall::BlockingPopups BlockingPopups{BlockGameInput};
    BOUND_BLOCKING(ItemShopPopup)
    /// The gem shop.
    BOUND_BLOCKING(PromotionPopup)
    BOUND_BLOCKING(OptionsPopup)
    BOUND_BLOCKING(LayoutConfirmationPopup)
    BOUND_BLOCKING(TrophiesPopup)
    BOUND_BLOCKING(HardResetPopup)
    BOUND_BLOCKING(SavePopup)
    /// The lore conversion.
    BOUND_BLOCKING(MetaResetPopup)
    BOUND_WITH_SETTER(bool, MergeBlueprintPopup, false)
    BOUND_BLOCKING(CrossPromoPopup)
    BOUND_BLOCKING(DiscordPromoPopup)
    BOUND_BLOCKING(PollfishPopup)
    BOUND_BLOCKING(ConversionPromoPopup)
    BOUND_BLOCKING(RatingPopup)
    BOUND_BLOCKING(ChangeDynastyPopup)
    BOUND_BLOCKING(DeleteFriendPopup)

    // Popups that lie over those.
    BOUND(bool, PrivacyPopup, false)
    BOUND(QString, PrivacyText)
    BOUND(bool, TransactionInProgress, false)
    BOUND(bool, TransactionPopup, false)
    BOUND(bool, TransactionPopupFreeVideo, false)
    BOUND(QString, TransactionMessage)
    BOUND(bool, GenericConfirmationPopup, false)
    BOUND(QString, GenericConfirmationMessage)
    BOUND(QString, GenericConfirmationButton)

public:
    MetaContext();
    ~MetaContext() override;

    void Update(float elapsed);
    void UpdateTooManyBlueprints();
    void RecreateAfterLanguageChange();
    /// The shop's texts are made once, when it is built.
    void RemakeItemShop();
    /// The message on show says it again in the current language.
    void RemakeMessages();
    Q_INVOKABLE void StartBlueprintEditMode() { SetBlueprintEditMode(true); }
    Q_INVOKABLE void StopBlueprintEditMode() { SetBlueprintEditMode(false); }
    /// The core workshop's.
    Q_INVOKABLE void OnOpenAchievements();
    /// Shows the pack popup on the pack of that type, if the player has one and the server can be reached.
    Q_INVOKABLE void OpenBoosterPack(const QString& typeId);
    void SetSelectedBoosterPack(wrenfall::BoosterPackContext* pack);

    // Popups, in MetaContextPopups.cpp
    Q_INVOKABLE void OnOptionsClicked() { OptionsPopup = true; }
    Q_INVOKABLE void OnOptionsClosed();
    Q_INVOKABLE void OnTrophiesClicked() { TrophiesPopup = true; }
    Q_INVOKABLE void OnTrophiesClosed() { TrophiesPopup = false; }
    Q_INVOKABLE void OnLayoutConfirmationOpened() { ShowLayoutConfirmation(true); }
    Q_INVOKABLE void OnLayoutConfirmationClosed() { ShowLayoutConfirmation(false); }
    Q_INVOKABLE void OnHardResetClicked();
    Q_INVOKABLE void OnHardResetClosed() { HardResetPopup = false; }
    /// The workshops stand still while the save popup is open.
    Q_INVOKABLE void OnSaveClicked();
    Q_INVOKABLE void OnSaveClosed();
    Q_INVOKABLE void OnMetaResetClicked();
    Q_INVOKABLE void OnMetaResetClosed() { MetaResetPopup = false; }
    Q_INVOKABLE void OnMergeBlueprintClicked();
    Q_INVOKABLE void OnMergeBlueprintClosed();
    void SetMergeBlueprintPopup(bool open);
    Q_INVOKABLE void OnPrivacy() { PrivacyPopup = true; }
    Q_INVOKABLE void OnClosePrivacy() { PrivacyPopup = false; }
    /// A popup that lies over another closes alone. Nothing closes during a blocking server operation.
    Q_INVOKABLE void OnCloseAllPopups();
    /// True when the key was used.
    bool HandleBackButton();

    // Server operations and their gates, in MetaContextTransactions.cpp
    void SetTransactionInProgress(bool inProgress) { TransactionInProgress = inProgress; }
    void DefaultMetaRequestCallback(bool success);
    /// The answer to a lore conversion.
    void ResetRequestCallback(bool success);
    void OutOfSyncCallback(bool trackException);
    /// `formatParam`, unless it is none, fills the phrase's {0}. With `openStore`, closing opens the store page.
    void ShowTransactionMessage(const QString& messagePhrase, const QString& formatParam = {}, bool openStore = false,
                                bool showFreeVideo = false);
    Q_INVOKABLE void OnCloseFail();
    void ShowGenericConfirmation(const QString& messagePhrase, std::function<void(bool confirmed)> callback,
                                 const QString& buttonText, const QString& formatParam = {});
    Q_INVOKABLE void OnConfirmGenericConfirmation() { AnswerGenericConfirmation(true); }
    Q_INVOKABLE void OnDismissGenericConfirmation() { AnswerGenericConfirmation(false); }
    Q_INVOKABLE void OpenStorePage() const;

    /// No server operation may start: the server is out of reach, or wants a newer build.
    bool HasNoInternetConnection(bool showError);
    bool NeedsUpdateForServer(bool showError);
    /// The active event needs a newer build, or one that ships its factories.
    bool NeedsUpdateForEvent(bool showError, bool ignoreAssets);
    /// 1 when the first is older, 0 when they are equal, -1 when it is newer. A part that is no number counts as 0.
    static int CompareVersions(const QString& first, const QString& second);

    // The shops and the hub, in MetaContextShops.cpp
    void SetActivePremiumTab(const QString& tab);
    /// Without a tab name the shop stays on its tab; with an ad placement too, that chooses the tab.
    Q_INVOKABLE void OnItemShopClicked(const QString& tabName = {}, const QString& placementName = {});
    Q_INVOKABLE void OnOtherBoostersClicked();
    Q_INVOKABLE void OnPlusGemsClicked();
    Q_INVOKABLE void OnItemShopClosed() { ItemShopPopup = false; }
    Q_INVOKABLE void OnIAPClicked() { OnPromotionClicked(true); }
    Q_INVOKABLE void OnIAPClosed() { OnPromotionClosed(); }
    /// Without `force`, the gem shop opens only if it has not been open yet.
    void OnPromotionClicked(bool force);
    void OnPromotionClosed();
    /// Buys what a hub promotion offers. False when it is unknown, or the gems do not suffice.
    bool Buy(const QString& transactionId, std::function<void(bool succeeded)> done = {});
    /// What the hub promotion popup shows of a resource or an item.
    static ResourceDefinition GetResourceDefinition(const QString& resource);
    /// The hub promotion popup is ready to be shown, or no longer.
    void SetKynPopupAvailable(bool status) { KynPopupAvailable = status; }
    Q_INVOKABLE void OnVessaHubClicked();

private:
    void BuildScreens();
    void UpdateOnEveryTab(float elapsed);
    void UpdateOnMetaTabs(float elapsed);
    void FollowMetaData();
    void FollowInventory();
    void CreateKynPopupContextInstance();
    void RebuildBoosterPacks(const std::optional<BoosterPackMap>& packs);
    void UpdateBoosterPacks(float elapsed);
    void UpdateScores(const GameViewContext* core);
    void UpdateLoreConversion();
    void SetBlueprintEditMode(bool on);

    void ShowLayoutConfirmation(bool show);
    bool CloseTopmostPopup();
    bool CloseWebPage();
    void AnswerGenericConfirmation(bool confirmed);
    bool IsOlderThan(const QString& minVersion, bool showError);
    void OnKynUserAvailable(const std::shared_ptr<const KynUser>& user);

    int metaVersion = 0;
    /// The transaction message's phrase and its parameter.
    std::pair<QString, QString> transactionPhrase;
    int premiumVersion = 0;
    /// No score is negative, so the first update finds a change.
    double totalBlueprintSetScore = -1;
    bool shouldShowPromotion = true;
    bool openStoreOnClose = false;
    std::function<void(bool)> genericConfirmCallback;
    /// The last question to the server's version gate, and its answer.
    QString pastMinVersion;
    bool pastResult = false;
    std::vector<Subscription> subscriptions;
    /// The closed shop lets its entries rest, and brings them up to date as it opens.
    QPropertyNotifier itemShopOpens;
};

} // namespace wrenfall
