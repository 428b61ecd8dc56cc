/*
 * Lets a PacingBot play the workshop and the events in simulated time, and reports how long its
 * progress takes. Each benchmark picks the player's habits, plays until a goal or a time limit is
 * reached, prints a timeline at once and queues summary figures through ReportFigure. The figures
 * come from the bot's own clock, not from the time that the benchmark takes. Budgets are passed
 * along as text; nothing here compares a figure with them.
 */
#include "backend/Content.h"
#include "bench/BenchFigures.h"
#include "bench/PacingBot.h"
#include "model/score/ScoreConsts.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <limits>

namespace wrenfall {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 3600;
constexpr double DAY = 86400;
constexpr int TOP_LEVEL = 60;
/// Far beyond what the data should need: a bot that gets stuck still ends.
constexpr double LONGEST_PLAY = 400 * DAY;

// Each unit is kept until two of the next are full: 5400 s gives 90.0 min, 7200 s gives 2.0 h.
QString Duration(double seconds)
{
    if (seconds < 2 * HOUR)
        return Format(u"{0} min", QString::number(seconds / MINUTE, 'f', 1));
    if (seconds < 2 * DAY)
        return Format(u"{0} h", QString::number(seconds / HOUR, 'f', 1));
    return Format(u"{0} d", QString::number(seconds / DAY, 'f', 1));
}

void PrintTimeline(const PacingBot& bot)
{
    std::printf("Pacing of the workshop, attentive up to level 5 and then four short visits a day:\n");
    // Play starts at second 0 on level 1, so the first entry's length is its whole time. It has no
    // predecessor, and its ratio prints as 0.00.
    double before = 0;
    double lengthBefore = 0;
    for (const auto& [level, seconds] : bot.LevelTimes()) {
        const double length = seconds - before;
        std::printf("  level %d after %s, %s at level %d (%.2f x the level before)\n", level,
                    qPrintable(Duration(seconds)), qPrintable(Duration(length)), level - 1,
                    lengthBefore > 0 ? length / lengthBefore : 0.0);
        before = seconds;
        lengthBefore = length;
    }
    // Goes through the content rather than the bot's map, so products are listed in the content's
    // order, and those never built are left out.
    for (const FactoryTemplate& product : backend::Content::Shipped().Products) {
        if (const auto built = bot.FirstBuilt().find(product.ProductType); built != bot.FirstBuilt().end())
            std::printf("  %s first built after %s\n", qPrintable(product.ProductType),
                        qPrintable(Duration(built->second)));
    }
}

/// The longest level from 6 on, as a multiple of the level before it.
double WorstGrowth(const std::map<int, double>& levelTimes)
{
    double worst = 0;
    // Reaching level 7 ends level 6, so the first ratio compares level 6 with level 5. With levels
    // 5, 6 and 7 reached at 100, 200 and 450 s, it is 250 / 100 = 2.5. The loop ends at the first
    // level that was not reached, and the result stays 0 if that is level 7.
    for (int level = 7; levelTimes.contains(level); ++level) {
        const double before = levelTimes.at(level - 1) - levelTimes.at(level - 2);
        const double length = levelTimes.at(level) - levelTimes.at(level - 1);
        worst = std::max(worst, length / before);
    }
    return worst;
}

double TimeOf(const PacingBot& bot, int level)
{
    const auto found = bot.LevelTimes().find(level);
    // An unreached level counts as infinitely late, so a bot that got stuck cannot pass for a fast
    // one. Dividing by a unit afterwards keeps it infinite.
    return found == bot.LevelTimes().end() ? INFINITY : found->second;
}

void ReportCorePacing(const PacingBot& bot)
{
    const auto& levels = bot.LevelTimes();
    int regularBuilt = 0;
    for (const FactoryTemplate& product : backend::Content::Shipped().Products)
        regularBuilt += !product.Optional && bot.FirstBuilt().contains(product.ProductType) ? 1 : 0;

    ReportFigure(u"pacing first level-up"_s, TimeOf(bot, 2) / MINUTE, u"min"_s, u"4 to 10"_s);
    ReportFigure(u"pacing level 5"_s, TimeOf(bot, 5) / HOUR, u"h"_s, u"at most 2"_s);
    ReportFigure(u"pacing level 10"_s, TimeOf(bot, 10) / DAY, u"d"_s, u"at most 2"_s);
    // The bot records levels from 2 on, so an empty map means that it is still on level 1.
    // Otherwise the last key of the ordered map is the highest level.
    ReportFigure(u"pacing top level"_s, levels.empty() ? 1 : levels.rbegin()->first, u"level"_s, u"60"_s);
    ReportFigure(u"pacing level 60"_s, TimeOf(bot, TOP_LEVEL) / DAY, u"d"_s, u"reached"_s);
    ReportFigure(u"pacing regular products built"_s, regularBuilt, u"products"_s, u"60"_s);
    ReportFigure(u"pacing slowest level after 5"_s, WorstGrowth(levels), u"x the one before"_s, u"at most 3"_s);
}

void CorePacing(benchmark::State& state)
{
    for (auto _ : state) {
        PacingBot bot;
        bot.PlayUntil(LONGEST_PLAY, [](const PacingBot& played) { return played.LevelTimes().contains(TOP_LEVEL); });
        // Only the simulation is timed, not the printing.
        state.PauseTiming();
        PrintTimeline(bot);
        ReportCorePacing(bot);
        state.ResumeTiming();
    }
}
// One iteration, since each further one would replay the whole simulation and queue the same set
// of figures again.
BENCHMARK(CorePacing)->Iterations(1)->Unit(benchmark::kSecond);

/// A level that takes more than this many visits of a player who comes seldom is where such a player gives up.
constexpr int MOST_VISITS_FOR_A_LEVEL = 3;
constexpr int LADDER_TOP = 15;

void PrintLadder(const char* who, const PacingBot& bot)
{
    std::printf("Ladder of %s:\n", who);
    // The bot's first visit is number 1, so levels gained during it show 0 more visits.
    int visitBefore = 1;
    for (const auto& [level, reached] : bot.Ladder()) {
        std::printf("  level %d after %s on the clock, %s played, on visit %d (%d more at level %d)\n", level,
                    qPrintable(Duration(reached.At)), qPrintable(Duration(reached.Played)), reached.Visit,
                    reached.Visit - visitBefore, level - 1);
        visitBefore = reached.Visit;
    }
}

/// The most visits that one level took after the visit that reached the level before: 1 when each visit brings one.
int MostVisitsForALevel(const PacingBot& bot)
{
    int most = 0;
    int visitBefore = 1;
    for (int level = 2; level <= LADDER_TOP; ++level) {
        const auto found = bot.Ladder().find(level);
        // A gap in the ladder outweighs any real count, and PlayLadder recognises this value as
        // "not reached".
        if (found == bot.Ladder().end())
            return std::numeric_limits<int>::max();
        most = std::max(most, found->second.Visit - visitBefore);
        visitBefore = found->second.Visit;
    }
    return most;
}

void PlayLadder(const char* who, const QString& name, PacingHabits habits, double longest)
{
    // The empty event id makes the bot play the core workshop.
    PacingBot bot({}, habits);
    bot.PlayUntil(longest, [](const PacingBot& played) { return played.LevelTimes().contains(LADDER_TOP); });
    PrintLadder(who, bot);
    const int most = MostVisitsForALevel(bot);
    ReportFigure(Format(u"pacing {0} level 5", name), TimeOf(bot, 5) / DAY, u"d"_s, u"reached"_s);
    ReportFigure(Format(u"pacing {0} level {1}", name, LADDER_TOP), TimeOf(bot, LADDER_TOP) / DAY, u"d"_s,
                 u"reached"_s);
    // The marker for an unreached level becomes infinity here, so that it is not printed as a huge
    // but plausible number of visits.
    ReportFigure(Format(u"pacing {0} most visits for a level up to {1}", name, LADDER_TOP),
                 most == std::numeric_limits<int>::max() ? INFINITY : most, u"visits"_s,
                 Format(u"at most {0}", MOST_VISITS_FOR_A_LEVEL));
}

/// Five minutes a day, the first day too: no attentive start.
void DailyPacing(benchmark::State& state)
{
    for (auto _ : state) {
        PlayLadder("a player who comes once a day for five minutes", u"once a day"_s,
                   {.AttentiveSeconds = 0, .VisitSeconds = 5 * MINUTE, .VisitsPerDay = 1, .ActionsPerLook = 2},
                   120 * DAY);
    }
}
BENCHMARK(DailyPacing)->Iterations(1)->Unit(benchmark::kSecond);

/// The usual habits, at a person's pace: each look at the board, every two seconds, brings two actions at most.
void HumanPacing(benchmark::State& state)
{
    // Limiting the actions also changes their order: the bot then levels up, builds and hires
    // before it taps and sells.
    for (auto _ : state) {
        PlayLadder("a player who taps at most once a second, attentive up to level 5 and then four visits a day",
                   u"one tap a second"_s, {.ActionsPerLook = 2}, 60 * DAY);
    }
}
BENCHMARK(HumanPacing)->Iterations(1)->Unit(benchmark::kSecond);

void EventPacing(benchmark::State& state)
{
    for (auto _ : state) {
        for (const auto& [id, event] : backend::Content::Shipped().EventRules.Events) {
            // With the level limit at the maximum, it is the hour that normally ends the attentive
            // start, however fast the levels rise.
            PacingBot bot(id, {.AttentiveLevel = SCORE_CONSTS::MAX_LEVEL, .AttentiveSeconds = HOUR});
            const QString gold = event.Settings->GoldGoal;
            // Play stops once the gold product is built, or when the event is over.
            bot.PlayUntil(bot.EventLength(),
                          [&](const PacingBot& played) { return played.FirstBuilt().contains(gold); });
            std::printf("Pacing of the %s, attentive for an hour and then four short visits a day:\n",
                        qPrintable(event.Name));
            for (const FactoryTemplate& product :
                 backend::Content::Shipped().EventProducts.At(event.Settings->TokenName)) {
                if (const auto built = bot.FirstBuilt().find(product.ProductType); built != bot.FirstBuilt().end())
                    std::printf("  %s first built after %s\n", qPrintable(product.ProductType),
                                qPrintable(Duration(built->second)));
            }
            // In an event of four days, a goal built after three gives 75 %. A goal that was never
            // built gives infinity.
            const auto shareOf = [&](const QString& goal) {
                const auto built = bot.FirstBuilt().find(goal);
                return built == bot.FirstBuilt().end() ? INFINITY : 100 * built->second / bot.EventLength();
            };
            ReportFigure(Format(u"pacing {0} bronze medal", id), shareOf(event.Settings->BronzeGoal),
                         u"% of the event"_s, u"before the silver"_s);
            ReportFigure(Format(u"pacing {0} silver medal", id), shareOf(event.Settings->SilverGoal),
                         u"% of the event"_s, u"before the gold"_s);
            ReportFigure(Format(u"pacing {0} gold medal", id), shareOf(gold), u"% of the event"_s, u"60 to 80"_s);
        }
    }
}
BENCHMARK(EventPacing)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace wrenfall
