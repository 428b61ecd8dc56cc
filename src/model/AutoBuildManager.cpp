/*
 * Picks the cheapest factory below its target on each update, runs a timer down for it, and buys
 * as many levels as money and target allow when the timer ends. NextBuild and LastExecutedBuilds
 * hold plain pointers to the workshop's factories, so OnFactoriesLoaded must run whenever those
 * are replaced. While paused, the choice and the timer stay as they are; switching off clears the
 * choice.
 */
#include "model/AutoBuildManager.h"

#include "engine/Numbers.h"
#include "model/GameModel.h"
#include "model/MultiBuyHelper.h"

namespace wrenfall {

// The defaults mean that nothing was found: no factory, and a price that any lower one beats.
struct AutoBuildManager::Choice {
    FactoryModel* Factory = nullptr;
    double Price = std::numeric_limits<double>::max();
};

void AutoBuildManager::SetEnabled(bool isEnabled)
{
    enabled = isEnabled;
    TimeToNextPurchase = PURCHASE_CADENCE;
}

double AutoBuildManager::ModifiedCadence() const
{
    return PURCHASE_CADENCE / workshop.BonusManager.GetMultiplier(BonusEffects::ProductionSpeed);
}

void AutoBuildManager::OnFactoriesLoaded()
{
    NextBuild = nullptr;
    LastExecutedBuilds.clear();
    LastExecutedBuilds.reserve(workshop.Factories.size()); // so that no step allocates
}

void AutoBuildManager::Update(float elapsed)
{
    if (!enabled) {
        NextBuild = nullptr;
        NotEnoughMoney = false;
        return;
    }
    if (Pause)
        return;

    const Choice choice = ChooseCheapest();
    const auto speed = static_cast<float>(workshop.BonusManager.GetMultiplier(BonusEffects::ProductionSpeed));
    // A changed choice restarts the full cadence. At speed 2 the 5 seconds run out after 2.5.
    TimeToNextPurchase = choice.Factory == NextBuild ? TimeToNextPurchase - speed * elapsed : PURCHASE_CADENCE;
    NextBuild = choice.Factory;
    NotEnoughMoney = NextBuild && !workshop.HasEnoughMoney(choice.Price);
    if (!NextBuild || TimeToNextPurchase > 0)
        return;

    // Restarts even when money is short, so the next attempt comes a full cadence later.
    TimeToNextPurchase = PURCHASE_CADENCE;
    if (!NotEnoughMoney)
        BuyLevels(*NextBuild);
}

AutoBuildManager::Choice AutoBuildManager::ChooseCheapest() const
{
    Choice cheapest;
    for (FactoryModel& factory : workshop.Factories) {
        if (factory.AutoBuild() < 1 || factory.Level() >= factory.AutoBuild() || !factory.IsResearched())
            continue;
        const double price = MultiBuyHelper::CalcPriceForLevelUp(factory.Template.ConstructionPrice,
                                                                 factory.CostIncreaseFactor(), factory.Level());
        // Strictly less, so on equal prices the first factory stays chosen and the timer is not
        // restarted.
        if (price < cheapest.Price)
            cheapest = {&factory, price};
    }
    return cheapest;
}

void AutoBuildManager::BuyLevels(FactoryModel& factory)
{
    const double basePrice = factory.Template.ConstructionPrice;
    const double factor = factory.CostIncreaseFactor();
    const int missing = SaturatingSum(factory.AutoBuild(), -1.0 * factory.Level());

    auto purchase = MultiBuyHelper::CalcMaxUpgrade(basePrice, factor, factory.Level(), workshop.Money);
    // Caps the purchase at the target and prices it again: with 8 levels affordable and 3 missing,
    // only 3 are bought and paid for.
    if (purchase.Amount > missing)
        purchase = {missing, MultiBuyHelper::CalcPrice(missing, basePrice, factor, factory.Level())};
    factory.Upgrade(purchase.Amount, purchase.Price);

    const auto earlier = std::ranges::find(LastExecutedBuilds, &factory, &ExecutedBuild::Factory);
    if (earlier == LastExecutedBuilds.end())
        LastExecutedBuilds.push_back({&factory, purchase.Amount});
    else
        earlier->Levels = SaturatingSum(earlier->Levels, purchase.Amount);
}

} // namespace wrenfall
