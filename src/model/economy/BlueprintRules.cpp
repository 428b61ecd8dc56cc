/*
 * Answers questions about capacity, prices, unlocking and merging without changing the blueprints
 * it is given. The caller applies the results.
 */
#include "model/economy/BlueprintRules.h"

#include "model/MultiBuyHelper.h"
#include "model/records/PremiumInventory.h"

namespace wrenfall::BlueprintRules {

int MaxBlueprints(const PremiumInventory& inventory)
{
    // A negative stored bonus counts as 0, so it cannot push the capacity below the base.
    return BASE_CAPACITY + std::max(inventory.PersistentBonuses.ValueOr(CAPACITY_UPGRADE), 0)
        + inventory.BonusBlueprintCap;
}

double UpgradeCost(const BlueprintTemplate& blueprint, int count)
{
    // Five levels from level 0 cost four, priced from level 1 on.
    const int freeLevels = blueprint.UpgradeLevel == 0 ? 1 : 0;
    return MultiBuyHelper::CalcPrice(count - freeLevels, blueprint.BasePrice(), BlueprintTemplate::PRICE_FACTOR,
                                     blueprint.UpgradeLevel + freeLevels);
}

const BlueprintMap::Entry* FindAutoUnlock(const BlueprintMap& blueprints, const QString& productName)
{
    const auto locked = std::ranges::find_if(blueprints, [&](const BlueprintMap::Entry& entry) {
        return entry.second->UpgradeLevel == 0 && entry.second->Name == productName;
    });
    // Points into the map itself, so it is valid only while that entry exists.
    return locked == blueprints.end() ? nullptr : &*locked;
}

bool AreMergeable(const BlueprintTemplate& first, const BlueprintTemplate& second)
{
    // Identity is judged by address, so a copy of a blueprint would pass as a different one.
    return &first != &second && first.Name == second.Name && first.Stage == second.Stage && first.UpgradeLevel > 0
        && second.UpgradeLevel > 0;
}

BlueprintTemplate Merge(const BlueprintTemplate& first, const BlueprintTemplate& second)
{
    // Whatever is not set below comes from the first blueprint. Revenues of 30 and 50 give a new
    // base of 80.
    BlueprintTemplate merged = first;
    merged.Stage = first.Stage + 1;
    merged.UpgradeLevel = 1;
    merged.StageBaseRevenue = first.CurrentRevenue() + second.CurrentRevenue();
    return merged;
}

} // namespace wrenfall::BlueprintRules
