#pragma once

#include "analytics/TrackingCatalogue.h"
#include "platform/tracking/TrackingServices.h"

#include <optional>

namespace wrenfall {

class TrackingManager;
namespace Tracking {
TrackingManager& Manager();
}

/// What tracking needs of the rest of the game.
class TrackingHost {
public:
    virtual void TrackHubEvent(const QString& eventName, const EventParameters& attributes) = 0;
    virtual bool HasHubUser() const = 0;
    virtual void TrackPromotionConsumed(const QString& promotionName) = 0;
    /// The network clock: seconds since the player's first start, and 0 until it is set.
    virtual double UnbiasedSeconds() const = 0;

protected:
    ~TrackingHost() = default;
};

/// Hands every event to the analytics service, the hub and the social network. Reach it as `Tracking::Manager()`.
/// No operation throws: a failure is logged, and the game goes on.
class TrackingManager {
public:
    enum ActivationComponent {
        TutorialCompleted = 1,
        VideoWatched = 2,
        SecondDay = 4,
        TenVideosWatched = 8,
        FifthDay = 16,
    };

    /// Becomes the one that `Tracking::Manager()` answers.
    TrackingManager(const TrackingServices& services, TrackingHost& host);
    TrackingManager(const TrackingManager&) = delete;
    TrackingManager& operator=(const TrackingManager&) = delete;
    ~TrackingManager();

    /// A parameter for every later event of that name. Any value but an int, qint64, float, double, text or bool
    /// holds the event back until it is replaced.
    void SetCustomData(const Tracking::Name& eventName, const Tracking::Name& key, const QVariant& value);
    void SetCustomData(std::initializer_list<Tracking::Name> eventNames, const Tracking::Name& key,
                       const QVariant& value);
    /// Sends the name and its custom data. The label and the value show only in a developer's log.
    void TrackEvent(const Tracking::Name& eventName, const Tracking::Name& category = "General",
                    const QString& label = {}, qint64 value = -1);
    /// To the hub and the social network, but not to the analytics service.
    void TrackDefaultEvent(const QString& eventName, const EventParameters& parameters = {});
    void TrackVessahubEvent(const QString& eventName, const EventParameters& parameters = {});
    /// To the attribution service alone: "game_progress", "vip_rank".
    void TrackAttributionEvent(const QString& eventName, const QString& value = {});
    void TrackException(const QString& text, bool isFatal, const std::exception* exception = nullptr);
    void TrackScreen(const QString& screenName);
    void TrackEventLevel(const QString& eventName, int level);
    void SetUserId(const QString& id);
    void SetUserProperty(const QString& name, const QString& value);
    void AppOpened();

    // The game's recurring events, in TrackedGameEvents.cpp.
    /// The analytics service counts sessions by itself.
    void SessionTransaction() {}
    void LoreTransaction(const QString& blueprintName, qint64 lorePrice);
    void LevelResetReward(const QString& rewardType, int amount);
    void CurrencyRewarded(const QString& currencyName, int amount);
    void GemsTransaction(const QString& productName, int premiumPrice);
    void PresentPromotion(const QString& promoName);
    void ClickPromotion(bool promoButtonClicked, const QString& conversionProduct);
    void ClickBuyPromotionButton(const QString& promotionProduct);
    void TutorialStart();
    void TutorialEnd();
    void StartEvent(const QString& eventName);
    void SetPremiumBucket(const QString& bucket);
    void SetPromoState(int state);
    void TrackFirstAdAvailable(float timeSinceLoad);
    void TrackTimeSinceStart(double seconds);
    void TrackUnbiasedTime(const QString& source);
    void TrackAuthMethod(const QString& method);
    void IntersititialVideoTransaction(bool isTest);

    // Ad revenue, in TrackedRevenue.cpp.
    void VideoTransaction(const QString& productName);
    void OfferwallTransaction(int premiumReward);
    static int GetAdsNeededForTenCentRevenue();
    /// Reports one of the ten-cent units that wait, if any does.
    void ReleaseTenCentUnit();
    void TrackTenCentRevenue();

    // How far a new player gets, in TrackedMilestones.cpp.
    /// Marks the play time of the first day. Called every frame while the game runs.
    void UpdateFirstDayTracking(float deltaSeconds);

private:
    friend TrackingManager& Tracking::Manager();

    /// Has no services, and so does nothing.
    TrackingManager() = default;

    /// Runs `body` if there are services, and logs its failure as "<operation> Error: <message>".
    void Attempt(const char* operation, const std::function<void()>& body);
    void AttemptOrLog(const QString& failurePrefix, const std::function<void()>& body);
    /// To the analytics service and as a default event.
    void SendToAll(const QString& eventName, const EventParameters& parameters = {});
    /// False, with nothing sent, when a value is of an unsupported type.
    bool SendToAnalytics(const QString& eventName, const EventParameters& parameters = {});
    void OnFacebookInitialized(bool isInitialized);
    void CountVideo(const QString& productName);
    void SetActivationComponent(ActivationComponent component);
    bool IsFirstDay() const;

    static inline TrackingManager* live = nullptr;

    std::optional<TrackingServices> services;
    TrackingHost* host = nullptr;
    Dictionary<EventParameters> currentEventData;
    bool isFacebookInitialized = false;
    std::size_t firstDayTimeIndex = 0;
    /// The first day's seconds of play, as the preference holds them after the last look at it.
    float firstDaySeconds = 0;
    /// The count last stored or read; none before the first look.
    float firstDayStored = -1;
    quint64 firstDayPreferences = 0;
};

} // namespace wrenfall
