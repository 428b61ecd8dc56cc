#pragma once

#include "engine/data/Dictionary.h"

#include <QStringList>

#include <vector>

/// The tables of levels and achievements. An _UPGRADE table holds the score that rank 1, 2, 3 ... needs, and its
/// _BONUS table the multiplier at rank 0, 1, 2 ...
namespace wrenfall::SCORE_CONSTS {

inline constexpr int MAX_LEVEL = 120;
inline constexpr int MAX_MONEYBASE10 = 250;

inline constexpr int BLUEPRINT_SETS_PREMIUM_ACHIEVEMENT_COUNT = 10;
inline constexpr int BLUEPRINT_SETS_ACHIEVEMENT_COUNT = 20;
inline constexpr int BLUEPRINT_TOTALSCORE_ACHIEVEMENT_COUNT = 40;
inline constexpr double BLUEPRINT_SETS_COST_FACTOR = 1.6;
inline constexpr double BLUEPRINT_TOTALSCORE_COST_FACTOR = 1.26;

inline constexpr int BLUEPRINT_WOOD_SET_BLUEPRINT_COUNT = 6;
inline constexpr int BLUEPRINT_LEATHER_SET_BLUEPRINT_COUNT = 6;
inline constexpr int BLUEPRINT_COPPER_SET_BLUEPRINT_COUNT = 6;
inline constexpr int BLUEPRINT_BRONZE_SET_BLUEPRINT_COUNT = 7;
inline constexpr int BLUEPRINT_IRON_SET_BLUEPRINT_COUNT = 12;
inline constexpr int BLUEPRINT_LUXURY_SET_BLUEPRINT_COUNT = 10;
inline constexpr int BLUEPRINT_MINING_SET_BLUEPRINT_COUNT = 4;
inline constexpr int BLUEPRINT_RESEARCH_SET_BLUEPRINT_COUNT = 4;
inline constexpr int BLUEPRINT_GEMS_SET_BLUEPRINT_COUNT = 4;
inline constexpr int BLUEPRINT_EVENT_SET_BLUEPRINT_COUNT = 3;
inline constexpr int BLUEPRINT_TOTAL_BLUEPRINT_COUNT = 60;

using Requirements = std::vector<int>;
using Amounts = std::vector<double>;

/// The points that a level-up needs at level 1, 2, 3 ...
extern const Requirements NEEDED_XP;
/// The income factor at level 0, 1, 2 ...
extern const Amounts LEVEL_BONUS;

extern const Requirements EVENT_MEDALS_UPGRADE, ORDER_OF_MAGNITUDE_UPGRADE, NUM_VENDORS_UPGRADE, NUM_SCIENTISTS_UPGRADE,
    PERSISTENCY_UPGRADE, GEM_SET_UPGRADE, GENERIC_EVENT_SET_UPGRADE, FAME_POINTS_SET_UPGRADE, BLUEPRINT_CAP_SET_UPGRADE,
    RENAISSANCE_SET_UPGRADE, INDUSTRIAL_SET_UPGRADE, EXPLORATION_SET_UPGRADE, MODERN_WEAPONS_SET_UPGRADE;
extern const Amounts EVENT_MEDALS_BONUS, ORDER_OF_MAGNITUDE_BONUS, NUM_VENDORS_BONUS, NUM_SCIENTISTS_BONUS,
    PERSISTENCY_BONUS, GEM_SET_BONUS, GENERIC_EVENT_SET_BONUS, FAME_POINTS_SET_BONUS, BLUEPRINT_CAP_SET_BONUS,
    RENAISSANCE_SET_BONUS, INDUSTRIAL_SET_BONUS, EXPLORATION_SET_BONUS, MODERN_WEAPONS_SET_BONUS;

/// "bronze", "silver", "golden"
extern const QStringList TIER_NAMES;
/// The medals that each tier takes.
extern const Dictionary<int> MEDAL_TIERS;

} // namespace wrenfall::SCORE_CONSTS
