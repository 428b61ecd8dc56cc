/*
 * Runs an expedition that draws spare products from factories at a fixed interval and rises a rank
 * once its needs are met. Update drives it: Collect sends products on their way, ReceiveResources
 * lowers the needs by what arrives, and ReachNextRank sets the larger needs of the next rank. All
 * of them work on a saved record that the caller owns; without one the expedition counts as
 * paused.
 */
#include "model/expedition/ExpeditionModel.h"

#include "engine/Numbers.h"
#include "model/GameModel.h"
#include "model/surroundings/WorkshopSurroundings.h"

namespace wrenfall {
namespace {

constexpr int FIRST_LEVEL_WITHOUT_FAVORS = 6;

/// A factory keeps what its consumers need during two of its cycles, and at least what it keeps for the consumers
/// that wait for it: taken below that, a large batch could never fill while the expedition collects.
double SpareStock(const FactoryModel& factory)
{
    return factory.AmountInStorage()
        - std::max(2.0 * factory.ProductsNeededForProduction, factory.StockKeptForConsumers());
}

} // namespace

ExpeditionModel::ExpeditionModel(int index, GameModel& workshop)
    : workshop(workshop), identifier(Format(u"Expedition{0}", index))
{
}

void ExpeditionModel::InitFromData(ExpeditionData* record)
{
    data = record;
    TimeInvested = 0;
    needFactories.Clear();
    if (!data)
        return;
    // The factories are looked up only here, so a change in which of them are active is noticed at
    // the next call.
    for (const QString& product : data->OriginalNeeds.Keys())
        needFactories[product] = workshop.GetFactory(product);
}

bool ExpeditionModel::DoesExist() const
{
    if (!data || data->OriginalNeeds.IsEmpty())
        return false;
    return !workshop.IsCore() || workshop.Score.Level() >= FIRST_LEVEL_WITHOUT_FAVORS
        || !workshop.Surroundings().Constants.AreFavorsHidden();
}

void ExpeditionModel::SetPaused(bool paused)
{
    if (data)
        data->SetPaused(paused);
}

double ExpeditionModel::RankDifficultyFactor() const { return std::pow(CurrentRank() + 1.0, 1.5); }

int ExpeditionModel::FavorMissionRank() const { return workshop.Surroundings().Constants.FavorMissionRank(); }

int ExpeditionModel::NextFavorRank() const
{
    return workshop.IsCore() && CurrentRank() < FavorMissionRank() ? FavorMissionRank() : 0;
}

void ExpeditionModel::Update(float elapsed)
{
    // DoesExist also rules out empty original needs, which would otherwise count as met and raise
    // the rank at every update.
    if (Paused() || !DoesExist())
        return;

    TimeInvested += elapsed;
    if (DURATION <= TimeInvested) {
        // Keeps the excess: after 25 seconds at once, one collection runs and 15 seconds remain
        // for the next updates.
        TimeInvested -= DURATION;
        Collect();
    }
    if (std::ranges::none_of(data->RemainingNeeds.Values(), [](double need) { return need > 0; }))
        ReachNextRank();
}

void ExpeditionModel::Collect()
{
    for (const auto& [product, factory] : needFactories) {
        if (!factory)
            continue;
        // The spare stock can be negative and the need already met; nothing is sent then.
        if (const double amount = std::min(data->RemainingNeeds.ValueOr(product), SpareStock(*factory)); amount > 0)
            factory->TransportResource(*this, factory->Template, amount);
    }
}

void ExpeditionModel::ReceiveResources(const QString& resourceName, double amount)
{
    // This may take a need below 0, which Update treats as met. The surplus is not carried into
    // the next rank.
    if (data)
        data->RemainingNeeds[resourceName] -= amount;
}

void ExpeditionModel::ReachNextRank()
{
    const int nextRank = SaturatingSum(CurrentRank(), 1);
    // Must come before the new rank is stored: NextFavorRank compares with the current rank and
    // gives 0 once that has reached the favour rank.
    if (workshop.IsCore() && nextRank == NextFavorRank())
        GrantFavor();

    data->CurrentRank = nextRank;
    // The factor already uses the new rank: at rank 3 it is 4^1.5 = 8, so an original need of 50
    // becomes 400.
    for (const auto& [product, need] : data->OriginalNeeds)
        data->RemainingNeeds[product] = RoundHalfEven(need * RankDifficultyFactor());
}

void ExpeditionModel::GrantFavor()
{
    const WorkshopSurroundings& surroundings = workshop.Surroundings();
    surroundings.Tracking.TrackEvent(u"FavorMissionRankReached"_s, u"General"_s, {});
    if (surroundings.Constants.AreFavorsHidden())
        return;
    workshop.Score.Favors = SaturatingSum(workshop.Score.Favors, 1);
    surroundings.Tracking.TrackEvent(u"FavorReceived"_s, u"General"_s, {});
}

} // namespace wrenfall
