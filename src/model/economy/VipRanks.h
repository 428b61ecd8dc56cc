#pragma once

#include <array>

namespace wrenfall::VipRanks {

/// The points at which ranks 1 to 4 begin.
inline constexpr std::array POINTS = {100, 500, 1000, 5000};

// The rank that each benefit needs.
inline constexpr int VIP_FRIEND = 1;
inline constexpr int TOKEN_BUNDLES = 2;
inline constexpr int EVENT_REWARDS = 3;
inline constexpr int PACK_REQUESTS = 4;

} // namespace wrenfall::VipRanks
