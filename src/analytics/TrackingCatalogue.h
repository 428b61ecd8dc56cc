#pragma once

#include "engine/Text.h"

#include <QMetaEnum>

/// The shared vocabulary of tracking. What is sent is an enumerator's name, never its number.
namespace wrenfall::Tracking {
Q_NAMESPACE

enum class Events {
    Loaded,
    GuestConnected,
    GuestNoSaveWarning,
    GuestContinueAfterWarning,
    GuestOverrideRemote,
    GuestOverrideLocal,
    NewGame,
    NewEventGame,
    QuitWithBack,
    LocalGameReplaced,
    Bonus,
    UserBucketSet,
    PromoStateSet,
    AdStarted,
    AdFinished,
    PremiumInventoryUpdated,
    PremiumSpent,
    PremiumItemUsed,
    PromotionStarted,
    IAPButtonClicked,
    IAPConversionPromoOffered,
    IAPConversionPromoAccepted,
    RatingPopupStart,
    RatingPopupSkipped,
    RatingPopupRejected,
    RatingPopupComplete,
    RatingPopupOpenedStore,
    BoosterPackReset,
    BoosterPackOpen,
    BoosterPackReward,
    ProductUnlocked,
    TenCentRevenue,
    OfferWallOpened,
    LevelReset,
    LevelResetReward,
    MetaReset,
    LoreSpent,
    BlueprintMerged,
    BlueprintSold,
    BlueprintMultiSold,
    BlueprintSplit,
    FTUESkipped,
    FacebookClicked,
    TwitterClicked,
    RedditClicked,
    DiscordClicked,
    InstagramClicked,
    SablecrestClicked,
    WebLinkClicked,
    AssetBundleFound,
    PollfishOpened,
};
Q_ENUM_NS(Events)

enum class EventCategories { UserSessions, Monetization, GameProgress, Expedition, Social, FTUE };
Q_ENUM_NS(EventCategories)

/// Keys of text-like custom data.
enum class CustomDimensions {
    LoggedIn = 1,
    CurrentSession,
    PopupReason,
    ActionAvailable,
    Reward,
    Success,
    Browser,
    HostURL,
    Level,
    OnlinePlaytime,
    OfflinePlaytime,
    UserBucket,
    PremiumOrderOfMagnitude,
    PayingUser,
    SessionWithPurchase,
    LastViewedProduct,
    GemProduct,
    PromoState,
    Max,
};
Q_ENUM_NS(CustomDimensions)

/// Keys of number-like custom data.
enum class CustomMetrics {
    OnlinePlaytimeInSeconds = 1,
    OfflinePlaytimeInSeconds,
    SessionCount,
    VideoCount,
    UserRevenueInUSDCent,
    Level,
    MaxMoneyBase10,
    NumVendorsBought,
    NumScientistsBought,
    SecondsSinceLastTime,
    FreeCount,
    ProlongedCount,
    WatchedCount,
    FailedCount,
    AdditionalLevels,
    ReceivedPoints,
    PaidPremium,
    BoughtPremium,
    Max,
};
Q_ENUM_NS(CustomMetrics)

/// The number of the key with exactly that name, or -1.
int DimensionIdxForString(const QString& name);
int MetricIdxForString(const QString& name);

/// The name of an event, a category or a key: one from the catalogue, or a free text.
class Name : public QString {
public:
    Name(QString text) : QString(std::move(text)) {}
    Name(const char* text) : QString(ToText(text)) {}
    template <class Enum>
    requires std::is_enum_v<Enum> Name(Enum entry)
        : Name(QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(entry)))
    {
    }
};

} // namespace wrenfall::Tracking
