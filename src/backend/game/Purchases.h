#pragma once

#include "backend/game/Visit.h"

namespace wrenfall::backend {

/// Buys for gems: items for the stock from the game's queue, or any one product while the game waits.
WebAnswer Purchase(const Visit& visit);
WebAnswer UseItem(const Visit& visit);

} // namespace wrenfall::backend
