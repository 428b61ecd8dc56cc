// A workshop at play. Beside this file: WorkshopLoading, WorkshopRecord and WorkshopPresets.

#include "model/GameModel.h"

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "model/BackgroundNotifications.h"
#include "model/records/EventData.h"
#include "model/surroundings/FirstAdWatch.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

constexpr double RESET_BOOST_SECONDS = 900;
constexpr int CATCH_UP_ROUNDS = 3;

/// Players are grouped by their level until they convert lore, and from then on by their rate in steps of ten.
QString ProgressScreenName(int level, int pointsToLore)
{
    constexpr int START_RATE = 10;
    constexpr int LAST_TRACKED_LEVEL = 11;
    if (pointsToLore == START_RATE && level <= LAST_TRACKED_LEVEL)
        return Format(u"Level_{0}", level);
    // Rounds up to a full ten: 11 and 20 give 20, 21 gives 30. The 64-bit sum leaves room for the
    // added 10 near the largest int.
    return Format(u"ConversionRate_{0}", (qint64{pointsToLore} - 1) / 10 * 10 + 10);
}

} // namespace

// Default surroundings exist from the start, so Surroundings() has an object to return even if
// none are set.
GameModel::GameModel() : surroundings(std::make_unique<WorkshopSurroundings>()) {}

// Defined here because the header only declares WorkshopSurroundings, and destroying the
// unique_ptr needs the complete type.
GameModel::~GameModel() = default;

void GameModel::SetSurroundings(const WorkshopSurroundings& newSurroundings)
{
    // The model keeps its own copy. A reference taken from Surroundings() earlier ends here.
    surroundings = std::make_unique<WorkshopSurroundings>(newSurroundings);
}

void GameModel::Update(float elapsed)
{
    KeepStartAffordable();
    for (FactoryModel& factory : Factories)
        factory.Update(elapsed);
    for (ExpeditionModel& expedition : Expeditions)
        expedition.Update(elapsed);
    ResearchManager.Update(elapsed);
    Score.Update(elapsed, false);
    BonusManager.Update(elapsed);
    // Comes after the factories and the score, so a step is judged by what this update has already
    // changed.
    FTUEManager.Update(elapsed);
    AutoBuildManager.Update(elapsed);
    if (surroundings->FirstAd && surroundings->Clock)
        surroundings->FirstAd->Update(*surroundings->Clock, surroundings->Tracking);
}

void GameModel::KeepStartAffordable()
{
    FactoryModel& first = GetFactory(0);
    // Once the first factory is built, the player may spend down to nothing.
    if (first.IsBuilt())
        return;
    first.MakeVisible();
    if (!first.IsResearched())
        ResearchManager.Research(first.Template.Name);
    if (Money < START_MONEY)
        ReplaceMoney(START_MONEY);
}

void GameModel::BigUpdate(float elapsed, bool isTimeWarp)
{
    // A step of no length brings the starting money and the tutorial up to date before the
    // catch-up begins.
    Update(0);
    Log::Info(Format(u"Processing {0} progress for {1} seconds!", isTimeWarp ? "time warp" : "offline", elapsed));

    // Offline time is cut where a booster ends. During a time warp the boosters stand still.
    ProductionTotals totals;
    for (FactoryModel& factory : Factories)
        factory.StartCatchUp();
    double rest = elapsed;
    // Runs at least once, even for zero seconds. With one booster that ends after 600 of 3600
    // seconds, the slices are 600 and 3000.
    do {
        const double slice = isTimeWarp ? rest : BonusManager.TimeToNextBonusEnd(rest);
        ProduceForTime(slice, totals, isTimeWarp);
        ResearchManager.Update(slice);
        // The boosters age only after the slice has been produced, so one that ends with the slice
        // still counts for all of it.
        if (!isTimeWarp)
            BonusManager.Update(slice);
        rest -= slice;
    } while (rest > 0);
    Log::Info(
        Format(u"Big update:  produced: {0}, sold: {1}, revenue: {2}", totals.Produced, totals.Sold, totals.Revenue));

    if (!isTimeWarp) {
        // Time warp revenue stays out of this sum, so ApplyDoubleOfflineBonus does not pay it
        // twice.
        lastOfflineRevenue += totals.Revenue;
        Score.Update(elapsed, true);
    }
    // The revenue of all slices arrives as one payment, so the money display is told once.
    Earn(totals.Revenue);
    if (FTUEManager.FTUECompleted())
        RecordOfflineData(elapsed, totals, isTimeWarp);
}

// Each round goes through all factories phase by phase. All offers must stand before the first
// consumer asks, and all requests before the first cycle runs; otherwise the result would depend
// on the order of the list.
void GameModel::ProduceForTime(double elapsed, ProductionTotals& totals, bool isTimeWarp)
{
    for (FactoryModel& factory : Factories)
        factory.PlanCatchUp(elapsed, isTimeWarp);
    // What a consumer could not use, for want of its other input, goes to the others in the next round.
    for (int round = 0; round < CATCH_UP_ROUNDS; ++round) {
        for (FactoryModel& factory : Factories)
            factory.OfferForCatchUp();
        for (FactoryModel& factory : Factories)
            factory.AskSuppliersForCatchUp();
        bool ran = false;
        // The call stands left of the `||` so that it runs for every factory, even after one has
        // already reported a cycle.
        for (FactoryModel& factory : Factories)
            ran = factory.RunCatchUpCycles() || ran;
        // A round in which nothing ran has changed no stock, so another would bring nothing new.
        if (!ran)
            break;
    }
    // Selling waits until the rounds are over, so that consumers get their inputs before the
    // vendors do.
    for (FactoryModel& factory : Factories)
        factory.SellAfterCatchUp(totals);
}

void GameModel::RecordOfflineData(float elapsed, const ProductionTotals& totals, bool isTimeWarp)
{
    // A time warp's record stays as it is until ClearOfflineData, whatever catch-up follows.
    if (LastOfflineData && LastOfflineData->WasTimeWarp)
        return;
    // A time warp replaces an offline record, while offline stretches add up: 600 and then 300
    // seconds show as 900.
    if (!LastOfflineData || isTimeWarp)
        LastOfflineData = OfflineData{.WasTimeWarp = isTimeWarp};
    LastOfflineData->SecondsSinceLastSession += elapsed;
    LastOfflineData->ProducedItems += totals.Produced;
    LastOfflineData->SoldItemsByVendors += totals.Sold;
    LastOfflineData->VendorRevenue += totals.Revenue;
}

void GameModel::ApplyDoubleOfflineBonus()
{
    for (FactoryModel& factory : Factories)
        factory.ApplyDoubleOfflineBonus();
    // Taking the sum and zeroing it in one step means that a second call earns nothing more.
    Earn(std::exchange(lastOfflineRevenue, 0));
}

void GameModel::SetOfflineMode(bool enabled)
{
    LocalNotifications* notifications = surroundings->Notifications;
    // The exchange comes first, so the mode is stored for every workshop, even where no
    // notifications follow. Setting the same mode again changes nothing.
    if (std::exchange(offlineMode, enabled) == enabled || !IsCore() || !notifications)
        return;
    // Needed both ways: on leaving, old plans must not mix with the new ones, whose ids start from
    // 0 again; on return, none should still appear.
    notifications->CancelAll();
    if (!enabled)
        return;
    for (const LocalNotification& notification : PlanBackgroundNotifications(*this))
        notifications->Schedule(notification);
}

void GameModel::ChangeMoney(double amount)
{
    Money += amount;
    Score.UpdateMoney(Money);
}

void GameModel::H4xxMoneyToView(double amount) const { surroundings->Screens.OnMoneyArrived(*this, amount); }

void GameModel::Earn(double amount)
{
    ChangeMoney(amount);
    H4xxMoneyToView(amount);
}

void GameModel::ReplaceMoney(double money)
{
    // Set, not added: the difference between 1e30 and 20 has no room for the 20.
    const double difference = money - std::exchange(Money, money);
    Score.UpdateMoney(Money);
    H4xxMoneyToView(difference);
}

double GameModel::NextVendorPrice() const
{
    // The price follows the number hired, not the number free: 1000 for the first, 3000 for the
    // second, 9000 for the third.
    return VENDOR_BASE_PRICE * std::pow(VENDOR_INCREASE_FACTOR, VendorCount.Value());
}

void GameModel::HireVendor(int count)
{
    for (int hired = 0; hired < count; ++hired) {
        // Pay before counting, because the price depends on the count. Two vendors from none cost
        // 1000 + 3000 = 4000.
        Pay(NextVendorPrice());
        VendorCount += 1;
        // FreeVendor caps at VendorCount, so the count has to rise first or the new vendor would
        // be lost.
        FreeVendor(1);
        Score.BuyVendor(VendorCount);
    }
}

// The factor -1.0 negates as a double, where even the smallest int has a counterpart.
void GameModel::UseVendor(int amount) { AvailableVendors = SaturatingSum(AvailableVendors, -1.0 * amount); }

void GameModel::FreeVendor(int amount)
{
    AvailableVendors = std::min(SaturatingSum(AvailableVendors, amount), VendorCount.Value());
}

void GameModel::DoLocalReset(bool resetBoost)
{
    // The score closes the finished run before the lines below clear the factories and the money.
    Score.IncreasedLevel(Score.ExecuteReset());

    for (FactoryModel& factory : Factories) {
        factory.HideAsNew();
        factory.SetAmountInStorage(0);
        factory.SetResearchPointsInvested(0);
        factory.DecreaseVendors(factory.PlacedVendors());
        factory.SetSpeedupUsed(false);
        factory.SetProductionDisabled(false);
    }
    FactoryModel& first = GetFactory(0);
    first.MakeVisible();
    // Has to follow the loop, which set the invested points of this factory to 0 as well.
    first.InvestInResearch(first.Template.DiscoveryPrice);
    ResearchManager.ClearCurrentResearch();
    Money = START_MONEY;

    if (resetBoost) {
        // Adds to what is left: a booster with 300 seconds to go then has 1200.
        BonusManager.RemainingBonusTimes[CLICK_BONUS] += RESET_BOOST_SECONDS;
        BonusManager.RemainingBonusTimes[RESEARCH_BONUS] += RESET_BOOST_SECONDS;
    }
}

const EventData* GameModel::OwnEvent() const
{
    const EventData* event = IsCore() ? nullptr : surroundings->Meta.GetActiveEvent();
    // An event workshop that outlives its event, or meets another one, gets null.
    return event && event->Name == EventName ? event : nullptr;
}

void GameModel::TrackProgress() const
{
    // An event workshop reports only its level, and only while its event is active; the rest is
    // for the core workshop.
    if (const EventData* event = OwnEvent())
        surroundings->Tracking.TrackEventLevel(event->Rules().MedalsName, Score.Level());
    if (!IsCore())
        return;
    if (FTUEManager.CurrentStep < FTUEManager::Step::Completed)
        FTUEManager.RetrackLastStepComplete();
    else
        surroundings->Tracking.TrackScreen(ProgressScreenName(Score.Level(), surroundings->Meta.GetPointsToLore()));
}

} // namespace wrenfall
