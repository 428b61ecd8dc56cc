#pragma once

#include "backend/game/Visit.h"

namespace wrenfall::backend {

/// The run's record without its times, on the terms of the player's pass.
EventData RulesOf(const EventRun& run);
/// The player's event with its times, until its review is over.
std::optional<EventData> ActiveEvent(const Visit& visit);

/// Takes up the next event and the requested packs that the request names. What it leaves out goes on all the same.
void FollowEvents(const Visit& visit);
void BeginEvent(const Visit& visit, const EventRun& run);

WebAnswer ClaimEventReward(const Visit& visit);

} // namespace wrenfall::backend
