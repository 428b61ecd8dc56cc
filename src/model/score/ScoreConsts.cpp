/*
 * Builds the level and achievement tables at program start. Regular stretches come from `Table`,
 * which appends arithmetic runs to a hand-written start; the level factors come from
 * `LevelBonuses`, and irregular lists are written out. Each achievement's _BONUS table has one
 * entry more than its _UPGRADE table, because rank 0 needs no score. Some tables copy earlier
 * ones, so the order of the definitions matters.
 */
#include "model/score/ScoreConsts.h"

namespace wrenfall::SCORE_CONSTS {
namespace {

/// From `First` to `Last` in equal steps, which a double must hold exactly.
template <class T>
struct Run {
    T First;
    T Last;
    T Step;
};

/// `start`, continued by the runs.
template <class T>
std::vector<T> Table(std::vector<T> start, std::initializer_list<Run<T>> runs)
{
    for (const Run<T>& run : runs) {
        // `Last` itself is included. The steps are added up, so an inexact one such as 0.1 could
        // drift past `Last` and drop the final entry. `Step` must be above 0, or the loop would
        // not end. {1, 2.5, 0.125} gives 13 entries.
        for (T value = run.First; value <= run.Last; value += run.Step)
            start.push_back(value);
    }
    return start;
}

/// Each level doubles the income, and every tenth jumps to a round number.
Amounts LevelBonuses()
{
    Amounts amounts{1};
    // Levels 0 and 1 both give 1, level 10 gives 512, and level 11 starts the next block at 2,000
    // instead of 1,024.
    for (const double blockStart : {1.0, 2e3, 4e6, 1e10, 2e13, 4e16}) {
        for (int doublings = 0; doublings < 10; ++doublings)
            amounts.push_back(blockStart * (1 << doublings));
    }
    return amounts;
}

} // namespace

// Holds `MAX_LEVEL` entries, 4 to 123: level n needs n + 3 points.
const Requirements NEEDED_XP = Table<int>({}, {{4, MAX_LEVEL + 3, 1}});
const Amounts LEVEL_BONUS = LevelBonuses();

const Requirements EVENT_MEDALS_UPGRADE{1,  2,  3,  5,  7,  9,  12,  16,  20,  25,  30,  36, 42,
                                        49, 56, 65, 74, 83, 92, 101, 110, 125, 140, 155, 170};
const Amounts EVENT_MEDALS_BONUS = Table<double>({1, 1.1, 1.2, 1.4, 1.6, 1.8, 2, 2.3, 2.6, 3, 3.5}, {{4, 18, 1}});

const Requirements ORDER_OF_MAGNITUDE_UPGRADE = Table<int>({}, {{3, 36, 3}, {42, 120, 6}});
const Amounts ORDER_OF_MAGNITUDE_BONUS = Table<double>({}, {{1, 2.5, 0.125}, {2.75, 6, 0.25}});

const Requirements NUM_VENDORS_UPGRADE = Table<int>({}, {{10, 70, 10}, {90, 250, 20}});
const Amounts NUM_VENDORS_BONUS = Table<double>({}, {{1, 5, 0.25}});

const Requirements NUM_SCIENTISTS_UPGRADE = Table<int>({}, {{25, 500, 25}, {550, 1300, 50}, {1400, 1900, 100}});
// Steps of 0.05, 0.1 and 0.2 have no exact double, so these are written out; the runs take over at
// 3.
const Amounts NUM_SCIENTISTS_BONUS =
    Table<double>({1, 1.05, 1.1, 1.15, 1.2, 1.25, 1.3, 1.35, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2, 2.1, 2.2, 2.4, 2.6, 2.8},
                  {{3, 8, 0.5}, {9, 20, 1}});

const Requirements PERSISTENCY_UPGRADE =
    Table<int>({}, {{2, 21, 1}, {28, 91, 7}, {105, 161, 14}, {180, 360, 30}, {450, 1080, 90}, {1260, 2880, 180}});
const Amounts PERSISTENCY_BONUS = Table<double>({}, {{1, 6, 0.25}, {6.5, 9, 0.5}, {10, 33, 1}, {35, 53, 2}});

const Requirements GEM_SET_UPGRADE{75, 300, 800, 2'500, 10'000, 40'000, 200'000, 1'000'000, 4'000'000, 15'000'000};
const Amounts GEM_SET_BONUS = Table<double>({}, {{1, 11, 1}});

const Requirements GENERIC_EVENT_SET_UPGRADE{
    100,        300,        1'200,      2'000,       4'000,       8'000,       20'000,       40'000,    60'000,
    100'000,    200'000,    400'000,    600'000,     1'000'000,   3'000'000,   5'000'000,    8'000'000, 15'000'000,
    30'000'000, 50'000'000, 80'000'000, 150'000'000, 300'000'000, 500'000'000, 1'500'000'000};
const Amounts GENERIC_EVENT_SET_BONUS = Table<double>({}, {{1, 13, 0.5}, {14, 14, 1}});

// Copies the vector, so its source must be defined above: objects in one source file are
// initialised from top to bottom.
const Requirements FAME_POINTS_SET_UPGRADE = GENERIC_EVENT_SET_UPGRADE;
const Amounts FAME_POINTS_SET_BONUS = Table<double>({}, {{1, 51, 2}});

const Requirements BLUEPRINT_CAP_SET_UPGRADE = GENERIC_EVENT_SET_UPGRADE;
const Amounts BLUEPRINT_CAP_SET_BONUS = Table<double>({}, {{1, 251, 10}});

const Requirements RENAISSANCE_SET_UPGRADE = GENERIC_EVENT_SET_UPGRADE;
const Amounts RENAISSANCE_SET_BONUS = GENERIC_EVENT_SET_BONUS;

const Requirements INDUSTRIAL_SET_UPGRADE = GENERIC_EVENT_SET_UPGRADE;
const Amounts INDUSTRIAL_SET_BONUS = GENERIC_EVENT_SET_BONUS;

const Requirements EXPLORATION_SET_UPGRADE = GENERIC_EVENT_SET_UPGRADE;
const Amounts EXPLORATION_SET_BONUS = GENERIC_EVENT_SET_BONUS;

const Requirements MODERN_WEAPONS_SET_UPGRADE = GENERIC_EVENT_SET_UPGRADE;
const Amounts MODERN_WEAPONS_SET_BONUS = GENERIC_EVENT_SET_BONUS;

const QStringList TIER_NAMES{u"bronze"_s, u"silver"_s, u"golden"_s};
// Takes its keys from `TIER_NAMES`, which must therefore be initialised first.
const Dictionary<int> MEDAL_TIERS{{TIER_NAMES[0], 1}, {TIER_NAMES[1], 2}, {TIER_NAMES[2], 3}};

} // namespace wrenfall::SCORE_CONSTS
