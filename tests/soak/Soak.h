#pragma once

#include <cstdint>
#include <string>

namespace wrenfall::soak {

/// The run's seed: WRENFALL_SOAK_SEED, or 1. One seed always gives the same run, so that a fault found can be replayed.
std::uint64_t Seed();

/// The seed of one part of a run, drawn from the run's seed and the part's name: parts differ, and each replays.
std::uint64_t SeedOf(const std::string& part);

/// How long a stage runs: WRENFALL_SOAK_SCALE (default 1) times its own full length. A smaller scale gives a quick
/// look.
double Scale();

} // namespace wrenfall::soak
