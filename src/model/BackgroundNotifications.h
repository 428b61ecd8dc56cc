#pragma once

#include "platform/LocalNotifications.h"

#include <vector>

namespace wrenfall {

class GameModel;

/// The notifications that call back a player who leaves now: what the core workshop has earned, speed boosters that
/// run out, and friends who wait. Their ids count from 0. Main thread only, since it reads the phrases.
std::vector<LocalNotification> PlanBackgroundNotifications(const GameModel& core);

} // namespace wrenfall
