#pragma once

#include "model/bonus/BonusManager.h"

namespace wrenfall {

struct EventSettings;
struct WorkshopSurroundings;

/// Every source of one effect, in the order in which the multiplier screen lists them.
/// `event` holds the rules of an event workshop, and is none for the core workshop.
EffectList MakeEffectSources(BonusEffects effect, const EventSettings* event, const WorkshopSurroundings& surroundings);

} // namespace wrenfall
