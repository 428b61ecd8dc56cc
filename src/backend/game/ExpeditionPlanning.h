#pragma once

namespace wrenfall {
class GameModel;
class Random;
} // namespace wrenfall

namespace wrenfall::backend {

inline constexpr int FIRST_EXPEDITION_LEVEL = 6;

/// Gives a loaded workshop new expeditions for its level, where the old ones stood; below the first level, none.
void PlanExpeditions(GameModel& workshop, Random& random);

} // namespace wrenfall::backend
