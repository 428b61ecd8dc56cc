/*
 * Names the product of the next capacity purchase by appending the levels bought so far, with a
 * negative level taken as 0.
 */
#include "screens/meta/blueprints/BlueprintCapacityUpgradeEntry.h"

#include "model/economy/BlueprintRules.h"
#include "shop/PremiumManager.h"

namespace wrenfall {

void BlueprintCapacityUpgradeEntry::FollowInventory()
{
    const int bought = std::max(PremiumManager::GetBonusLevel(BlueprintRules::CAPACITY_UPGRADE), 0);
    SetProductName(BlueprintRules::CAPACITY_UPGRADE + QString::number(bought));
}

} // namespace wrenfall

#include "moc_BlueprintCapacityUpgradeEntry.cpp"
