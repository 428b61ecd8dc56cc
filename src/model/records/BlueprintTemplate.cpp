/*
 * Derives a blueprint's prices and revenue from its level and product: prices grow by a constant
 * factor per level, revenue by a constant step.
 */
#include "model/records/BlueprintTemplate.h"

#include "engine/Numbers.h"

namespace wrenfall {

double BlueprintTemplate::BasePrice() const { return std::log10(ConstructionPrice > 0 ? ConstructionPrice : 1) + 9; }

double BlueprintTemplate::CurrentRevenue() const { return UpgradeLevel > 0 ? GetUpgradedRevenue(0) : 0; }

double BlueprintTemplate::GetUpgradedRevenue(int numUpgraded) const
{
    // Level 1 without further upgrades gives 0 and so the plain base revenue; level 3 with 2 more
    // gives 4 and a factor of 1.4.
    const double upgrades = static_cast<double>(numUpgraded) + UpgradeLevel - 1;
    return StageBaseRevenue * (upgrades * 0.1 + 1);
}

int BlueprintTemplate::GetUpgradePrice() const
{
    // A construction price of 1000 gives a base of 3 + 9 = 12, so level 1 yields floor(12.96) =
    // 12.
    return UpgradeLevel == 0 ? 0 : Saturate(std::floor(BasePrice() * std::pow(PRICE_FACTOR, UpgradeLevel)));
}

int BlueprintTemplate::SellReward(int pointsToLore) const
{
    // The level is fixed, so upgrading a blueprint does not change its reward.
    const double price = RoundHalfEven(BasePrice() * std::pow(PRICE_FACTOR, SELL_LEVEL));
    return Saturate(std::floor(price * pointsToLore * 0.1));
}

double BlueprintTemplate::CalcScore(double revenue, double originalRevenue)
{
    return RoundHalfEven(revenue * 10 / originalRevenue);
}

} // namespace wrenfall
