/*
 * Answers the calls a workshop makes on its service interfaces by passing them to the game's
 * managers. Nearly everything is fetched anew at each call, so two calls in a row may give
 * different answers. The one thing that flows the other way is a blueprint update, which the meta
 * adapter receives from the meta manager and raises to its own watchers. Apart from the
 * leaderboard methods, those that go through an Instance do so unchecked, so the managers must
 * exist before a workshop asks.
 */
#include "shell/hosts/WorkshopServiceAdapters.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "hub/PlatformManager.h"
#include "meta/MetaManager.h"
#include "screens/meta/achievements/AchievementsContext.h"
#include "shell/DrelMain.h"
#include "shop/PremiumManager.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall {

// The meta layer. The storage keeps a record alive until the next answer, which no step of a workshop outlasts.

WorkshopMetaAdapter::WorkshopMetaAdapter()
{
    // The callback keeps the address of this adapter, so the adapter has to stay where it is for
    // as long as the manager may call it. Watchers hear of updates only from here on.
    MetaManager::Instance->SetOnBlueprintsUpdatedFromServerCallback(
        [this](const BlueprintMap& blueprints) { blueprintsUpdated.Raise(&blueprints); });
}

int WorkshopMetaAdapter::MetaVersion() const { return MetaManager::Instance->MetaVersion; }

bool WorkshopMetaAdapter::IsGuest() const { return MetaManager::IsGuest(); }

// Lends the object out of the manager's smart pointer without sharing its ownership. Null when the
// manager holds no event.
const EventData* WorkshopMetaAdapter::GetActiveEvent() const { return MetaManager::Instance->GetActiveEvent().get(); }

int WorkshopMetaAdapter::GetPointsToLore() const { return MetaManager::Instance->GetPointsToLore(); }

// Borrowed in the same way as the event, and null while the manager's pointer is empty. Ask again
// instead of keeping it.
const BlueprintMap* WorkshopMetaAdapter::GetBlueprints() const { return MetaManager::Instance->GetBlueprints().get(); }

// The pointer that onUpdated gets is the address of the map in the server callback, so count on it
// only during the call.
Subscription WorkshopMetaAdapter::WatchBlueprints(std::function<void(const BlueprintMap*)> onUpdated)
{
    return blueprintsUpdated.Subscribe(std::move(onUpdated));
}

void WorkshopMetaAdapter::UpgradeBlueprint(const QString& blueprintId, int count, int lorePrice)
{
    MetaManager::Instance->UpgradeBlueprint(blueprintId, count, lorePrice);
}

// The premium inventory

bool WorkshopPremiumAdapter::IAPEnabled() const { return DrelMain::IAPEnabled; }

int WorkshopPremiumAdapter::GetBonusLevel(const QString& name) const { return PremiumManager::GetBonusLevel(name); }

QString WorkshopPremiumAdapter::FirstPromotedProduct() const
{
    // On an empty list value(0) gives a default-constructed string, where at(0) would need a first
    // element.
    return PremiumManager::CurrentPromotedProducts().value(0);
}

double WorkshopPremiumAdapter::TimeUntilDailyRewardAvailable(const QString& reward) const
{
    return PremiumManager::TimeUntilDailyRewardAvailale(reward);
}

int WorkshopPremiumAdapter::VipRank() const { return PremiumManager::GetVIPRank(); }

// The remote constants

QStringList WorkshopConstantsAdapter::DeactivatedBlueprints() const
{
    return Constants::Instance->GetRemoteList(u"DeactivatedBlueprints"_s);
}

QStringList WorkshopConstantsAdapter::DeactivatedTags() const
{
    return Constants::Instance->GetRemoteList(u"DeactivatedTags"_s);
}

bool WorkshopConstantsAdapter::AreFavorsHidden() const
{
    // The comparison is exact and minds the case: "Hide" hides the favors, while "hide" or an
    // empty string leaves them visible.
    return Constants::Instance->GetRemoteString(u"FriendRewardPoints"_s, false, false) == u"Hide"_s;
}

int WorkshopConstantsAdapter::FavorMissionRank() const
{
    // The constant arrives as a long and is narrowed here, so it has to stay within the range of
    // an int.
    return static_cast<int>(Constants::Instance->GetRemoteLong(u"FavorMissionRank"_s, false, false));
}

// Tracking

void WorkshopTrackingAdapter::SetCustomData(const QString& eventName, const QString& key, const QVariant& value)
{
    Tracking::Manager().SetCustomData(eventName, key, value);
}

void WorkshopTrackingAdapter::TrackEvent(const QString& eventName, const QString& category, const QString& label)
{
    Tracking::Manager().TrackEvent(eventName, category, label);
}

void WorkshopTrackingAdapter::TrackException(const QString& text) { Tracking::Manager().TrackException(text, false); }

void WorkshopTrackingAdapter::TrackScreen(const QString& screenName) { Tracking::Manager().TrackScreen(screenName); }

void WorkshopTrackingAdapter::TrackEventLevel(const QString& eventName, int level)
{
    Tracking::Manager().TrackEventLevel(eventName, level);
}

void WorkshopTrackingAdapter::TrackFirstAdAvailable(float secondsSinceLoad)
{
    Tracking::Manager().TrackFirstAdAvailable(secondsSinceLoad);
}

void WorkshopTrackingAdapter::TrackAttribution(const QString& eventName, const QString& value)
{
    Tracking::Manager().TrackAttributionEvent(eventName, value);
}

void WorkshopTrackingAdapter::TutorialStart() { Tracking::Manager().TutorialStart(); }

void WorkshopTrackingAdapter::TutorialEnd() { Tracking::Manager().TutorialEnd(); }

void WorkshopTrackingAdapter::SessionTransaction() { Tracking::Manager().SessionTransaction(); }

// The first video

bool FirstAdAdapter::IsGameRunning() const { return DrelMain::Instance->IsGameRunning(); }

bool FirstAdAdapter::HasConsentAnswer() const { return PersonalizedAdsConsent::ConsentShown(); }

bool FirstAdAdapter::IsRewardedAdReady(const QString& placement) const
{
    return PlatformManager::Instance->IsAdAvailableForPlacement(placement);
}

bool WorkshopLeaderboardsAdapter::IsSignedIn() const
{
    // The pointer is tested first, so without a platform manager the player counts as signed out.
    return PlatformManager::Instance && PlatformManager::Instance->HasGameServicesUser();
}

QString WorkshopLeaderboardsAdapter::LeaderboardIdForScore(ScoreType type) const
{
    return AchievementsContext::LeaderboardIdForScore(type);
}

// The outcome reaches the caller only through onDone, which must hold a function, since calling an
// empty one throws. Without a platform manager it is told false before this method returns, so the
// caller must be ready for an answer during the call.
void WorkshopLeaderboardsAdapter::ReportScore(int value, const QString& id, std::function<void(bool)> onDone)
{
    if (!PlatformManager::Instance)
        return onDone(false);
    // The platform manager takes the id before the value, the reverse of this method's own order.
    PlatformManager::Instance->ReportScore(id, value, std::move(onDone));
}

} // namespace wrenfall
