#pragma once

#include "engine/Event.h"
#include "engine/binding/Collection.h"
#include "engine/binding/UpdatedContext.h"
#include "engine/time/Routine.h"
#include "model/hub/KynCampaign.h"
#include "model/hub/ResourceDefinition.h"
#include "model/records/TransactionDefinition.h"
#include "shell/VideoReward.h"

#include <QImage>

Q_MOC_INCLUDE("screens/shop/promo/KynPopupItemContext.h")

namespace wrenfall {

/// What the hub's popups may know of the game's state.
struct GameContext {
    bool IsLoading = false;
};

class KynPopupItemContext;

/// The hub's offer of the week in its popup: a web page, or a picture built of downloaded parts around a bundle of
/// items that the player buys, collects or watches a video for.
class KynPopupContext : public wrenfall::UpdatedContext, public VideoReward {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(bool, IsWebsiteActive, false)
    BOUND(QString, WebViewUrl)
    BOUND(bool, IsSingleComponentsActive, false)
    BOUND(bool, IsBundleActive, false)
    BOUND(bool, IsButtonActive, false)
    BOUND(bool, IsFrameActive, false)
    BOUND(bool, IsSaleBadgeActive, false)
    BOUND(bool, IsTitleActive, false)
    BOUND(bool, IsVipPointsActive, false)
    BOUND(bool, IsTimeLeftActive, false)
    /// The button plays a video.
    BOUND(bool, IsAdPromo, false)
    BOUND(bool, AdAvailable, false)
    /// Markup: a price, or the free or video label.
    BOUND(QString, ButtonText)
    /// False while the player holds fewer gems than the offer costs.
    BOUND(bool, Affordable, true)
    BOUND(QString, SaleBadgeText)
    BOUND(QString, TimeLeft)
    BOUND(QString, Title)
    /// Markup.
    BOUND(QString, VipPoints)
    BOUND_LIST(KynPopupItemContext, Bundle)
    // Downloaded pictures, as QImage.
    BOUND(QVariant, BackgroundSprite)
    BOUND(QVariant, FrameSprite)
    BOUND(QVariant, TimeLeftSprite)
    BOUND(QVariant, ButtonSprite)

public:
    static inline const QString POPUP_NAME = u"KynPopup"_s;

    using ResourceGetter = std::function<ResourceDefinition(const QString& name)>;
    /// Starts buying the product; false when it could not be bought. `done` follows with the spend's outcome.
    using BuyFunction = std::function<bool(const QString& transactionId, std::function<void(bool succeeded)> done)>;

    struct Hooks {
        ResourceGetter GetResourceDefinition;
        std::function<void(bool loaded)> KynPopupLoaded = {};
        std::function<void(const TransactionDefinition&)> Feedback = {};
        /// Asked to sell gems for a price that the player cannot pay.
        std::function<void(int price)> ShowShop = {};
        BuyFunction Buy = {};
        /// Told, once the offer has been paid for, what it gave ("2 × Time Warp, 20 × Gems").
        std::function<void(const QString& contents)> Collected = {};
    };

    KynPopupContext(GameContext game, std::vector<KynCampaign> campaigns, Hooks hooks);
    ~KynPopupContext() override;

    /// Whether some popup campaign of the list runs now.
    static bool IsPopupCampaignActive(const std::vector<KynCampaign>& campaigns);

    void Update(float elapsed) override;

    Q_INVOKABLE void OpenKynPopup();
    Q_INVOKABLE void CloseKynPopup();
    Q_INVOKABLE void Collect();
    Q_INVOKABLE void PlayAd();

    QString RewardId() const override { return u"KynPopupPromo"_s; }
    QString Placement() const override { return POPUP_NAME; }
    QString TransactionId() const override { return {}; }
    bool WaitForConfirmation() const override { return false; }
    void OnAfterVideo(bool success) override;

    /// Tells whether the popup is ready to be shown.
    Event<bool> OnKynPopupLoaded;
    bool IsReadyToPopup() const { return isReadyToPopup; }
    bool IsError() const { return isError; }
    const QImage& IconPanelSprite() const { return iconPanelSprite; }

private:
    void Initialize();
    void SetUpWebsite();
    void SetUpComponents();
    void SetUpBundle();
    void JoinCompletion();
    void SetButtonText();
    void SetTexts();
    void UpdateAffordable();
    QString ContentsText() const;
    QString TimeLeftText() const;
    bool Buy(const QString& transactionId, std::function<void(bool)> done);

    Routine DownloadImages();
    Routine DownloadTexture(QString url, QImage* target);

    GameContext gameContext;
    std::vector<KynCampaign> campaigns;
    Hooks hooks;
    std::optional<KynCampaign> activeCampaign;
    KynPopup popup;
    std::optional<TransactionDefinition> bundleDefinition;
    bool isError = false;
    bool isDoneLoading = false;
    bool isReadyToPopup = false;
    bool isInternetConnection = true;
    QImage iconPanelSprite;
    int pendingDownloads = 0;
    std::vector<Subscription> subscriptions;
    Subscription languageChanges;
    Routines routines;
};

} // namespace wrenfall
