#pragma once

#include "model/GameModel.h"

namespace wrenfall {

/// Seconds played since the workshop's first start; 0 without a workshop. Two copies of a save are compared by it.
inline double PlaytimeOf(const GameModel* game) { return game ? game->Score.SecondsAfterFirstStart : 0; }

} // namespace wrenfall
