#pragma once

#include "backend/game/Visit.h"

namespace wrenfall::backend {

/// The products that need no blueprint to be built.
QStringList RegularProducts();
/// A new one, unlocked and at stage 1.
OwnedBlueprint& GrantBlueprint(Player& player, const QString& product);
/// As the game sees them.
BlueprintMap BlueprintsOf(const Player& player);
bool IsAtBlueprintCapacity(const Player& player);

/// Upgrades and single sales come from the game's queue. It waits for a sale of several, a merge and a split.
WebAnswer UpdateBlueprint(const Visit& visit);

} // namespace wrenfall::backend
