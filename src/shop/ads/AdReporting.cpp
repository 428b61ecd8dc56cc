/*
 * Gathers what the ad network is told at its start and passes its reports on to analytics, the log
 * and the game. MakeSetup reads the constants, settings, preferences and consent at the moment of
 * the call, so these must exist by then. The event functions keep no state of their own; the end
 * of an interstitial is what lets the game go on.
 */
#include "shop/ads/AdReporting.h"

#include "analytics/TenjinSetup.h"
#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "config/Settings.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "host/ShopHost.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall::AdReporting {
namespace {

// A PromoState of 9 still counts as not paying, 10 as paying.
constexpr int HIGHEST_UNPAID_PROMO_STATE = 9;

// A stored bucket wins over the remote one. While the constants are not ready the answer is
// "Default", and it is not stored, so a later call can give another bucket.
QString UserBucket()
{
    const QString key = u"UserBucket"_s;
    if (Preferences::Instance->HasKey(key))
        return Preferences::Instance->GetString(key);
    return Constants::Instance->Ready ? Constants::Instance->GetRemoteString(key, true, false) : u"Default"_s;
}

/// Players who are expected to pay keep the limit on videos.
QString AdLimit()
{
    // A segment other than "PredictionBasedAds" is passed on as it is. For that one the WillSpend
    // prediction decides between "Default" and "NoLimit".
    const QString segment = Constants::Instance->GetRemoteString(u"IronSourceSegment"_s, false, false);
    if (segment != u"PredictionBasedAds")
        return segment;
    return Constants::Instance->GetRemoteBool(u"WillSpend"_s, true, false) ? u"Default"_s : u"NoLimit"_s;
}

AdSegment MakeSegment()
{
    const Preferences& preferences = *Preferences::Instance;
    AdSegment segment{.IsPaying = preferences.GetInt(u"PromoState"_s) > HIGHEST_UNPAID_PROMO_STATE};
    segment.Custom[u"UserBucket"_s] = UserBucket();
    for (const QString& key : {u"PromoState"_s, u"Attribution"_s}) {
        // A key that has not been stored is left out of the segment instead of being sent empty.
        if (preferences.HasKey(key))
            segment.Custom[key] = preferences.GetString(key);
    }
    segment.Custom[u"PredictionBasedAds"_s] = AdLimit();
    return segment;
}

// Turns a null text into an empty one, so the text parameters of the event do not carry null
// strings.
QVariant OrEmpty(const QString& text) { return text.isNull() ? u""_s : text; }

} // namespace

AdNetwork::Setup MakeSetup()
{
    const QString appKey = Constants::Instance->GetString(Constants::Type::AdsAppKey);
    // Only a null key falls back to the default; an empty one would be used as it is.
    return {.AppKey = appKey.isNull() ? GameSettings::Instance->DefaultAdsAppKey : appKey,
            .HasTailoredConsent = PersonalizedAdsConsent::PlayerProvidedConsent(false),
            .Segment = MakeSegment(),
            .Metadata = {{u"do_not_sell"_s, u"true"_s}},
            .DataProcessingOptions = {},
            .UsesClientSideCallbacks = true,
            .TracksNetworkState = true};
}

void OnImpression(const AdImpression& impression)
{
    Log::Info(u"ImpressionSuccessEvent "_s + impression.AllData);
    Tracking::TrackEvent("ad_revenue",
                         {{u"ab"_s, OrEmpty(impression.Ab)},
                          {u"adNetwork"_s, OrEmpty(impression.AdNetwork)},
                          {u"adUnit"_s, OrEmpty(impression.AdUnit)},
                          {u"auctionId"_s, OrEmpty(impression.AuctionId)},
                          {u"country"_s, OrEmpty(impression.Country)},
                          {u"instanceId"_s, OrEmpty(impression.InstanceId)},
                          {u"instanceName"_s, OrEmpty(impression.InstanceName)},
                          {u"lifetimeRevenue"_s, impression.LifetimeRevenue},
                          {u"placement"_s, OrEmpty(impression.Placement)},
                          {u"precision"_s, OrEmpty(impression.Precision)},
                          {u"revenue"_s, impression.Revenue},
                          {u"segmentName"_s, OrEmpty(impression.SegmentName)}});
    // The revenue goes to Tenjin as well as into the event above, so handling one impression twice
    // would count it twice in both.
    TenjinSetup::AddAdRevenue(static_cast<float>(impression.Revenue));
}

void OnInterstitialProgressed(AdNetwork::InterstitialStage stage)
{
    // The stage's number is the index, so the names must keep the order of InterstitialStage and
    // cover each of its values.
    constexpr const char* STAGE_NAMES[] = {"Ready", "Opened", "Clicked", "ShowSucceeded", "Closed"};
    Log::Info(Format(u"InterstitialAd{0}Event", STAGE_NAMES[static_cast<int>(stage)]));
    // The game resumes on Closed alone; the earlier stages are just logged.
    if (stage == AdNetwork::InterstitialStage::Closed) {
        Tracking::Manager().IntersititialVideoTransaction(false);
        ShopHost::Instance->ResumeIngame();
    }
}

QString Describe(const AdError& error) { return Format(u"{0}: {1}", error.Code, error.Description); }

} // namespace wrenfall::AdReporting
