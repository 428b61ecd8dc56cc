/*
 * Converts watched videos and offerwall rewards into units of ten cents, and reports each unit as
 * one event. The units and the running video count live in the preferences. `CountVideo` and
 * `OfferwallTransaction` add units; `ReleaseTenCentUnit`, called on a timer, sends one and takes
 * it off, so a large reward leaves as a series of events. Remote constants set the rates.
 */
#include "analytics/StandardEvents.h"
#include "analytics/TrackingManager.h"
#include "config/Constants.h"
#include "engine/Log.h"
#include "engine/MainThreadDispatcher.h"
#include "engine/Numbers.h"
#include "engine/io/Preferences.h"

namespace wrenfall {
namespace {

/// Units of ten cents that wait to be reported.
const QString TEN_CENTS_KEY = u"tencents"_s;
/// Videos since the last unit that videos made.
const QString VIDEOS_KEY = u"videoswatched"_s;

constexpr double DOLLARS_PER_VIDEO = 0.007;
constexpr int DEFAULT_VIDEOS_PER_UNIT = 100;
constexpr double DEFAULT_GEMS_PER_UNIT = 6;

void AddTenCentUnits(double count)
{
    // The sum is a double, so it cannot overflow as an int before `Saturate` converts it.
    Preferences::Instance->SetInt(TEN_CENTS_KEY, Saturate(Preferences::Instance->GetInt(TEN_CENTS_KEY) + count));
}

} // namespace

int TrackingManager::GetAdsNeededForTenCentRevenue()
{
    const double dollarsPerThousand = Constants::Instance->GetRemoteDouble(u"CPM"_s, true, false);
    // A rate of 7 dollars per thousand is 0.007 per video; 0.1 / 0.007 is 14.3, so 15 videos make
    // a unit. Zero selects the default and avoids the division.
    return dollarsPerThousand == 0 ? DEFAULT_VIDEOS_PER_UNIT : Saturate(std::ceil(0.1 / (dollarsPerThousand / 1000)));
}

void TrackingManager::VideoTransaction(const QString& productName)
{
    if (services) {
        // `Attempt` sits inside the lambda because one around `Execute` would not catch what is
        // thrown when the lambda runs later. The product name is copied for the same reason.
        MainThreadDispatcher::Execute(
            [this, productName] { Attempt("VideoTransaction", [&] { CountVideo(productName); }); });
    }
}

void TrackingManager::CountVideo(const QString& productName)
{
    Log::Info(Format(u"TrackTransaction {0}: {1}USD", productName, DOLLARS_PER_VIDEO));
    services->Analytics.SetUserProperty(u"WatchedVideos"_s, u"1"_s);
    SendToAll(u"watched_video"_s, {{StandardEvents::ITEM_NAME, productName}});

    int count = Preferences::Instance->GetInt(VIDEOS_KEY) + 1;
    if (count >= GetAdsNeededForTenCentRevenue()) {
        Log::Info(u"tracking 10c video"_s);
        AddTenCentUnits(1);
        count = 0;
    }
    Preferences::Instance->SetInt(VIDEOS_KEY, count);

    // `count` starts again with each unit, so these marks count videos since the last unit.
    if (count == 3 || count == 10 || count == 50)
        SendToAnalytics(Format(u"WatchedVideos{0}", count));
    // Cheap to repeat: a component that is already stored returns at once.
    SetActivationComponent(VideoWatched);
    if (count >= 10)
        SetActivationComponent(TenVideosWatched);
}

void TrackingManager::OfferwallTransaction(int premiumReward)
{
    Attempt("OfferwallTransaction", [&] {
        const double gemsPerUnit = Constants::Instance->GetRemoteDouble(u"OfferwallValue"_s, true, false);
        // Only whole units count: 20 gems at 6 per unit make 3, and the other 2 are not carried
        // over.
        AddTenCentUnits(std::trunc(premiumReward / (gemsPerUnit == 0 ? DEFAULT_GEMS_PER_UNIT : gemsPerUnit)));
        services->Analytics.SetUserProperty(u"Offerwall"_s, u"1"_s);
        SendToAll(u"used_offerwall"_s, {{u"premium"_s, premiumReward}});
    });
}

void TrackingManager::ReleaseTenCentUnit()
{
    // The check for services keeps a mute manager from using up units that it cannot send.
    if (services && Preferences::Instance->GetInt(TEN_CENTS_KEY) > 0) {
        TrackTenCentRevenue();
        // `TrackTenCentRevenue` logs its failures instead of passing them on, so a failing service
        // does not hold up the queue.
        AddTenCentUnits(-1);
    }
}

void TrackingManager::TrackTenCentRevenue()
{
    Attempt("TrackTenCentRevenue", [&] { SendToAll(Tracking::Name(Tracking::Events::TenCentRevenue)); });
}

} // namespace wrenfall
