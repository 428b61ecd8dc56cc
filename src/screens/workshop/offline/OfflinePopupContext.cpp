#include "screens/workshop/offline/OfflinePopupContext.h"

#include "analytics/Tracking.h"
#include "loca/LocaHelper.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/friends/FriendsContext.h"
#include "screens/workshop/offline/OfflineBoostReward.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

/// A shorter absence earns no video.
constexpr float MIN_SECONDS_FOR_BONUS = 60;

QString Count(double amount) { return LocaHelper::AsExponentialString(amount); }
QString Money(double amount) { return LocaHelper::AsExponentialString(amount, {.IsMoney = true}); }
QString Time(double seconds) { return LocaHelper::AsTimeString(seconds); }

} // namespace

OfflinePopupContext::OfflinePopupContext(GameModel& model) : model(model) { StartBoost.Emplace(*this); }

OfflinePopupContext::~OfflinePopupContext() = default;

void OfflinePopupContext::Update(float)
{
    const std::optional<GameModel::OfflineData>& data = model.LastOfflineData;
    // A catch-up adds to the record until its popup closes, and a time warp starts another.
    if (data.has_value() != hasCurrentData || (data && data->SecondsSinceLastSession != currentDataElapsedTime)) {
        hasCurrentData = data.has_value();
        isTimeWarp = data && data->WasTimeWarp;
        if (!data || data->DoubleApplied)
            currentDataElapsedTime = 0;
        else
            Describe(*data);
    }

    // The daily gems came in with the visit: a time warp moves only the workshop's clock, and its summary tells only
    // what it brought.
    const int gems = PremiumManager::EarnedCurrencySinceLastRefresh();
    if (const int shown = isTimeWarp ? 0 : gems; gems != earnedFreeGems || shown != EarnedFreeGems) {
        earnedFreeGems = gems;
        EarnedFreeGems = shown;
    }
    FollowFriends();
}

void OfflinePopupContext::Describe(const GameModel::OfflineData& data)
{
    const float seconds = data.SecondsSinceLastSession;
    currentDataElapsedTime = seconds;
    TimeSinceLastSession = Time(seconds);
    ProducedItems = Count(data.ProducedItems);
    SoldItemsByVendors = Count(data.SoldItemsByVendors);
    VendorRevenue = Money(data.VendorRevenue);
    MadeWithoutSales = data.ProducedItems > 0 && data.VendorRevenue <= 0;
    RevenueAlreadyIn = data.VendorRevenue > 0;
    DoubleApplied = false;
    HeaderLocaKey = data.WasTimeWarp ? u"TimeWarp"_s : u"WelcomeBack"_s;
    startupBoostPossible = !data.WasTimeWarp && seconds > MIN_SECONDS_FOR_BONUS;
    // Nobody is asked to watch a video that doubles nothing.
    const bool hasGain = data.ProducedItems > 0 || data.SoldItemsByVendors > 0 || data.VendorRevenue > 0;
    ShowDoubleBonusOffer = startupBoostPossible && hasGain;
    if (!startupBoostPossible)
        return;
    DoubleTime = Time(2.0 * seconds);
    DoubleItems = Count(2 * data.ProducedItems);
    DoubleSold = Count(2 * data.SoldItemsByVendors);
    DoubleRevenue = Money(2 * data.VendorRevenue);
}

void OfflinePopupContext::FollowFriends()
{
    const FriendsContext* friends = Ingame::Instance->MetaContext->FriendsContext;
    const bool available = friends && friends->AvailableRewardCount > 0;
    if (available != ShowDynastyRewardsAvailable)
        ShowDynastyRewardsAvailable = available;
}

void OfflinePopupContext::ApplyDoubleOfflineBonus()
{
    model.ApplyDoubleOfflineBonus();
    // The time away stays what it was: the video doubles what it brought, and the summary says so.
    DoubleApplied = true;
    ProducedItems = DoubleItems.value();
    SoldItemsByVendors = DoubleSold.value();
    VendorRevenue = DoubleRevenue.value();
    startupBoostPossible = false;
    ShowDoubleBonusOffer = false;
    if (model.LastOfflineData)
        model.LastOfflineData->DoubleApplied = true;
}

void OfflinePopupContext::OpenDynasty()
{
    Ingame::Instance->SetActiveGameTab(Ingame::DYNASTY_TAB);
    Tracking::Manager().TrackEvent("DynastyOpened", "General", {}, -1);
}

} // namespace wrenfall

#include "moc_OfflinePopupContext.cpp"
