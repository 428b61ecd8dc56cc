/*
 * Stands between the game's video buttons and the ad provider. A video is offered when the
 * provider has one and, for limited placements, the premium allowance is not used up. `ShowAd`
 * stores the reward and the callback in `video`, and `OnAfterAd` takes them out again when the
 * provider reports the end.
 */
#include "hub/PlatformManager.h"

#include "analytics/Tracking.h"
#include "config/RemoteSetting.h"
#include "shop/PremiumManager.h"
#include "shop/ads/IAdProvider.h"

#include <QSet>

namespace wrenfall {
namespace {

using Tracking::CustomDimensions;
using Tracking::EventCategories;
using Tracking::Events;

/// Whether the allowance limits this player at all depends on the ad segment. Every video button asks in every frame.
bool IsAllowanceEnforced()
{
    // Static, so that the settings are set up once and not in each frame.
    static RemoteSetting<QString> segment{u"IronSourceSegment"_s, false};
    static RemoteSetting<bool> willSpend{u"WillSpend"_s, true};
    const QString kind = segment.Value();
    // For the prediction segment the `WillSpend` setting decides; "Default" is limited; a player
    // in another segment is not.
    if (kind == u"PredictionBasedAds")
        return willSpend.Value();
    return kind == u"Default";
}

} // namespace

bool PlatformManager::ConsumesPremiumAd(const QString& placement)
{
    static const QSet<QString> LIMITED{u"Game_Screen"_s,      u"Item_Store"_s,   u"Item_Shop_TimeWarp"_s,
                                       u"Production_Panel"_s, u"Market_Panel"_s, u"Research_Panel"_s,
                                       u"Offline_Panel"_s};
    // Null stands for the default placement and is limited. An empty string that is not null is
    // not the same and would pass as unlimited.
    return placement.isNull() || LIMITED.contains(placement);
}

bool PlatformManager::IsAdAvailableForPlacement(const QString& placement) const
{
    if (!with.Ads.IsAdAvailableForPlacement(placement))
        return false;
    // With the segment "Default" and no videos left, "Market_Panel" gives false, while a placement
    // outside the list still gives true.
    return !ConsumesPremiumAd(placement) || !IsAllowanceEnforced() || PremiumManager::AdsAvailable() > 0;
}

void PlatformManager::ShowAd(const QString& rewardName, const QString& placement, std::function<void(bool)> callback)
{
    // Stored before the provider is called, in case it reports the end at once.
    video = {rewardName, std::move(callback)};
    Tracking::Manager().TrackEvent(Events::AdStarted, EventCategories::Monetization);
    with.Ads.ShowAd([this](bool success) { OnAfterAd(success); }, placement);
}

void PlatformManager::OnAfterAd(bool success)
{
    // Taken first, since the callback may start the next video.
    const RunningVideo ended = std::exchange(video, {});
    if (ended.Callback)
        ended.Callback(success);

    TrackingManager& tracking = Tracking::Manager();
    tracking.SetCustomData(Events::AdFinished, CustomDimensions::Reward, ended.RewardName);
    tracking.SetCustomData(Events::AdFinished, CustomDimensions::Success, success);
    tracking.TrackEvent(Events::AdFinished, EventCategories::Monetization);
    // A video that was broken off is tracked as finished without success, but does not count as a
    // transaction.
    if (success)
        tracking.VideoTransaction(ended.RewardName);
}

bool PlatformManager::IsOfferWallAvailable() const { return with.Ads.IsOfferWallAvailable(); }

bool PlatformManager::IsOfferWallPromoCapable() const { return with.Ads.IsOfferWallPromoCapable(); }

void PlatformManager::OpenOfferWall()
{
    Tracking::Manager().TrackEvent(Events::OfferWallOpened, EventCategories::Monetization);
    with.Ads.OpenOfferWall();
}

// Has to bear repeated calls: when `ForceNewUser` turns to a guest it runs twice, the second time
// through `DeleteUser`.
void PlatformManager::InvalidateUserId() { with.Ads.InvalidateUserId(); }

} // namespace wrenfall
