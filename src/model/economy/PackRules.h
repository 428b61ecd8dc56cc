#pragma once

#include "model/records/BoosterPackTemplate.h"

/// What a booster pack may hold. The odds on screen and the server's draws both follow from this.
namespace wrenfall::PackRules {

inline constexpr int SLOT_COUNT = 9;
/// The slot index that opens every hidden slot at once.
inline constexpr int OPEN_ALL = 999;
/// All items together weigh this much of the guaranteed blueprints, divided by the number of hidden slots.
inline constexpr double ITEM_WEIGHT = 0.25;

struct PremiumItemReward {
    QString Name;
    int Amount = 0;
};

/// The items that a pack of this type may hold, each entry as likely as the others.
const std::vector<PremiumItemReward>& PremiumRewardOptions(const QString& typeId);
/// The chance that a new pack with these rules holds an item, where its odds are too many to reckon. None holds more
/// than one.
double ItemChance(const std::vector<BoosterPackRule>& rules);

} // namespace wrenfall::PackRules
