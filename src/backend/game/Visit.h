#pragma once

#include "backend/Call.h"
#include "backend/game/Player.h"

namespace wrenfall::backend {

/// A call by a player who has shown the right token. Changes to `Player` are stored when the route returns.
struct Visit : Call {
    backend::Player& Player;
};

} // namespace wrenfall::backend
