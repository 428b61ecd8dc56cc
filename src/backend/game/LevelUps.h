#pragma once

#include "backend/game/Visit.h"

namespace wrenfall::backend {

/// A workshop's level, points, rolled position and reward scale.
GameMeta StandingOf(const Player& player, bool isCore);

/// The three steps of a level-up: "Roll", "Reroll" and "Reset".
WebAnswer ResetGame(const Visit& visit);
WebAnswer ConvertLore(const Visit& visit);

} // namespace wrenfall::backend
