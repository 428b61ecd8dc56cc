#pragma once

#include "model/records/BlueprintTemplate.h"

namespace wrenfall {
struct PremiumInventory;
}

/// What can be done with blueprints, beyond the prices that each one knows itself.
namespace wrenfall::BlueprintRules {

inline constexpr int BASE_CAPACITY = 250;
/// The persistent bonus that holds the bought capacity. Its product's name adds the amount owned so far.
inline const QString CAPACITY_UPGRADE = u"BlueprintCapacity"_s;
inline const QString SPLIT_PRODUCT = u"SplitBlueprint"_s;

int MaxBlueprints(const PremiumInventory& inventory);

/// The lore for `count` more levels. The step that unlocks a blueprint is free.
double UpgradeCost(const BlueprintTemplate& blueprint, int count);

/// The first blueprint of the product that is owned but still locked, which the product's first build unlocks; none
/// when there is no such blueprint.
const BlueprintMap::Entry* FindAutoUnlock(const BlueprintMap& blueprints, const QString& productName);

/// Two different, unlocked blueprints of one product and stage.
bool AreMergeable(const BlueprintTemplate& first, const BlueprintTemplate& second);
/// The next stage at level 1, which earns what both did together. A split undoes the merge.
BlueprintTemplate Merge(const BlueprintTemplate& first, const BlueprintTemplate& second);

} // namespace wrenfall::BlueprintRules
