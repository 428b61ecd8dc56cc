#include "bench/BenchFigures.h"
#include "bench/LatePlayer.h"
#include "bench/ProcessStats.h"
#include "bench/ProgramDriving.h"
#include "engine/Error.h"
#include "support/VirtualScreen.h"

#include <QElapsedTimer>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <map>
#include <sys/prctl.h>

namespace wrenfall {
namespace {

constexpr double MEGABYTE = 1e6;
/// A bench stopped by hand leaves neither a server nor a game behind.
void EndWithTheBench() { prctl(PR_SET_PDEATHSIG, SIGTERM); }

/// From the running game to the first look: the workshop comes in, and what it had to say has been said.
constexpr double SETTLE_SECONDS = 20;
constexpr double MEASURE_SECONDS = 10;
/// After a change of size or option, until the screen has drawn itself anew.
constexpr double AFTER_CHANGE_SECONDS = 5;

/// The bench's own X server, which ends with it.
struct BenchScreen : VirtualScreen {
    BenchScreen() : VirtualScreen(EndWithTheBench)
    {
        if (Name().isEmpty())
            throw Error(Failure());
        std::fprintf(stderr, "In a window on display %s\n", qPrintable(Name()));
    }
};

/// A played game in a window of its own, its chain producing, with what greets a return put away.
struct WindowedGame {
    BenchScreen screen;
    QTemporaryDir folder = CopyOfPlayedDataFolder();
    QTemporaryDir logs;
    ProgramRun program{WithDisplay(Started(folder, logs, true), screen.Name())};

    WindowedGame()
    {
        WaitUntilRunning(program);
        TapIfShown(program, u"offlineSummary/collect"_s, AFTER_CHANGE_SECONDS);
        Wait(program, SETTLE_SECONDS);
    }

    static ProgramRun::Options WithDisplay(ProgramRun::Options options, const QString& display)
    {
        options.Display = display;
        options.InChild = EndWithTheBench;
        return options;
    }
};

/// Switches "Save energy" through the options screen, as a player does.
void ToggleSaveEnergy(ProgramRun& program)
{
    Tap(program, u"openMenu"_s);
    Tap(program, u"menu/options"_s);
    Tap(program, u"options/game/saveEnergy"_s);
    Tap(program, u"options/close"_s);
}

/// A played game left alone in a window, on the renderer that the program picks for itself: its share of one core at
/// the window's first size and at the smallest, and with "Save energy" on. The budget is 10 % at 1280 x 720.
void MeasureIdleInWindow(benchmark::State& state)
{
    WindowedGame game;
    ProgramRun& program = game.program;
    const double large = ShareOfCore(program, MEASURE_SECONDS);

    Command(program, "resize 800 480");
    Wait(program, AFTER_CHANGE_SECONDS);
    const double small = ShareOfCore(program, MEASURE_SECONDS);

    Command(program, "resize 1280 720");
    ToggleSaveEnergy(program);
    Wait(program, AFTER_CHANGE_SECONDS);
    const double saving = ShareOfCore(program, MEASURE_SECONDS);

    Command(program, "minimise");
    Wait(program, AFTER_CHANGE_SECONDS);
    const double minimised = ShareOfCore(program, MEASURE_SECONDS);

    state.counters["large_percent"] = large;
    state.counters["small_percent"] = small;
    state.counters["saving_percent"] = saving;
    state.counters["minimised_percent"] = minimised;
    ReportFigure(u"idle in a window, 1280 x 720"_s, large, u"% of a core"_s, u"at most 10 %"_s);
    ReportFigure(u"idle in a window, 800 x 480"_s, small, u"% of a core"_s, u"shown"_s);
    ReportFigure(u"idle in a window, saving energy"_s, saving, u"% of a core"_s, u"shown"_s);
    ReportFigure(u"idle in a window, minimised"_s, minimised, u"% of a core"_s, u"shown"_s);
}

void IdleInWindow(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            MeasureIdleInWindow(state);
        } catch (const Error& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(IdleInWindow)->Iterations(1)->Unit(benchmark::kSecond);

/// One round of play through the real layouts: every screen and popup of the menu, the workshop, the shop and its speed
/// boost, the blueprints with their details, merge and packs, a friend and the investment's roll, and the event's
/// goals and trophies, opened and closed again as a player's taps and back key do. A control that does not show in
/// time is passed over; "escape" is the back key, "select" a tap on a factory of the board.
const QStringList PLAY_ROUND{
    u"openMenu"_s,
    u"menu/shop"_s,
    u"escape"_s,
    u"openMenu"_s,
    u"menu/achievements"_s,
    u"escape"_s,
    u"openMenu"_s,
    u"menu/trophies"_s,
    u"escape"_s,
    u"openMenu"_s,
    u"menu/hub"_s,
    u"escape"_s,
    u"openMenu"_s,
    u"menu/save"_s,
    u"savePanel/close"_s,
    u"openMenu"_s,
    u"menu/options"_s,
    u"options/tabs/Account"_s,
    u"options/tabs/Help"_s,
    u"options/close"_s,
    u"sidePanel/tabs/Vendors"_s,
    u"sidePanel/tabs/Multipliers"_s,
    u"sidePanel/tabs/AutoBuild"_s,
    u"sidePanel/tabs/Products"_s,
    u"hud/levelUp"_s,
    u"levelUpScreen/close"_s,
    u"worldmap/close"_s,
    u"hud/gems/moreGems"_s,
    // The first time in a game, the gem shop comes up by itself over the free gems.
    u"?gemShop/close"_s,
    u"itemShop/buyGems"_s,
    u"gemShop/close"_s,
    u"itemShop/close"_s,
    u"shopItems/speed"_s,
    u"speedBoost/close"_s,
    u"shopItems/speed"_s,
    u"speedBoost/otherBoosters"_s,
    u"itemShop/close"_s,
    u"tabs/MetaGame"_s,
    u"blueprintList/Wood_I"_s,
    u"blueprintDetails/merge"_s,
    u"mergeBlueprint/cancel"_s,
    // A second tap on the chosen blueprint puts its details away again.
    u"blueprintList/Wood_I"_s,
    u"boosterPacks/pack0/show"_s,
    u"boosterPack/close"_s,
    u"tabs/Dynasty"_s,
    u"dynasty/friends/list/row0/action"_s,
    // The day's investment is free once; after it, each round pays gems for another and says yes when asked.
    u"?friendDetails/invest"_s,
    u"?friendDetails/gems"_s,
    u"?spendConfirmation/confirm"_s,
    u"roll/result/collect"_s,
    u"friendDetails/close"_s,
    u"tabs/EventGame"_s,
    u"eventTab/goals"_s,
    u"eventGoals/close"_s,
    u"eventTab/trophies"_s,
    u"trophies/close"_s,
    u"tabs/CoreGame"_s,
    u"select"_s,
    u"factoryPanel/close"_s,
};
constexpr double TAP_WAIT_SECONDS = 3;
/// The investment's roll spins, and one paid with gems waits for the server's answer first, before its result shows.
constexpr double ROLL_WAIT_SECONDS = 20;
/// Each of the nine kinds of reward cools down for most of a day once it was rolled, so from the tenth round on the
/// game asks nothing for an investment that would roll none, as it does for a player; the game's log says whether it
/// rolled.
const QString ROLL_RESULT = u"roll/result/collect"_s;

/// How long a step's control is looked for before it counts as a miss.
double TapWait(const QString& step) { return step == ROLL_RESULT ? ROLL_WAIT_SECONDS : TAP_WAIT_SECONDS; }
/// Between two steps, for the screen to come in or go.
constexpr double BETWEEN_TAPS_SECONDS = 0.6;

/// How long a step that may not come is looked for.
constexpr double OPTIONAL_WAIT_SECONDS = 1;

/// Popups that come up by themselves at a moment of the game's choosing rather than at a step of the round: the speed
/// boost asks for more as its time runs low. One that lies over a step's control is closed as a player would close
/// it, and the step is taken again.
const QStringList COMES_BY_ITSELF{u"speedBoost"_s};

/// The popup of `COMES_BY_ITSELF` that the probe found over a control, if any.
std::optional<QString> PopupOver(const QString& why)
{
    if (!why.startsWith(u"under "_s))
        return std::nullopt;
    const QStringList path = why.sliced(6).section(u' ', 0, 0).split(u'/');
    for (const QString& popup : COMES_BY_ITSELF) {
        if (path.contains(popup))
            return popup;
    }
    return std::nullopt;
}

/// Where a round that misses a control leaves a picture of the window at that moment, when asked for.
QString MissPictures() { return qEnvironmentVariable("WRENFALL_PLAY_PICTURES"); }

/// Plays `PLAY_ROUND` once, counting by control those that were not found, and saying at once what lay over each. A
/// step marked "?" is a control that shows only now and then: tapped when it shows, and no miss when it does not; one
/// that closes a popup closes one that came by itself, and the round says so.
void PlayRound(ProgramRun& program, int round, std::map<QString, int>& missed)
{
    // Where the log stood when the friend's investment was tapped, or -1 while it was not.
    qsizetype investedFrom = -1;
    for (const QString& step : PLAY_ROUND) {
        Wait(program, BETWEEN_TAPS_SECONDS);
        if (step == u"escape" || step == u"select") {
            Command(program, step.toUtf8());
            continue;
        }
        if (step == ROLL_RESULT && (investedFrom < 0 || !program.Log().mid(investedFrom).contains(u"Rolled "_s))) {
            std::fprintf(stderr, "Round %d: no roll to collect, as every reward cools down after its roll\n", round);
            continue;
        }
        if (step.startsWith(u'?')) {
            const QString control = step.sliced(1);
            const qsizetype logBefore = program.Log().size();
            if (!TapIfShown(program, control, OPTIONAL_WAIT_SECONDS))
                continue;
            if (control == u"friendDetails/invest" || control == u"spendConfirmation/confirm")
                investedFrom = logBefore;
            if (control.endsWith(u"/close"_s))
                std::fprintf(stderr, "Round %d: closed %s, which came by itself\n", round,
                             qPrintable(control.section(u'/', 0, 0)));
            else
                std::fprintf(stderr, "Round %d: tapped %s, which shows only now and then\n", round,
                             qPrintable(control));
            continue;
        }
        std::optional<QString> why = TapOrTellWhy(program, step, TapWait(step));
        if (const std::optional<QString> popup = why ? PopupOver(*why) : std::nullopt;
            popup && TapIfShown(program, *popup + u"/close"_s, TAP_WAIT_SECONDS)) {
            std::fprintf(stderr, "Round %d: closed %s, which came by itself over %s\n", round, qPrintable(*popup),
                         qPrintable(step));
            Wait(program, BETWEEN_TAPS_SECONDS);
            why = TapOrTellWhy(program, step, TapWait(step));
        }
        if (!why)
            continue;
        ++missed[step];
        std::fprintf(stderr, "Round %d: not found %s: %s\n", round, qPrintable(step), qPrintable(*why));
        if (!MissPictures().isEmpty()) {
            const QString file =
                Format(u"{0}/round{1}-{2}.png", MissPictures(), round, QString(step).replace(u'/', u'-'));
            Command(program, "picture " + file.toUtf8());
        }
    }
    Wait(program, BETWEEN_TAPS_SECONDS);
}

/// A control that the rounds missed leaves its screen unplayed: each is named, with how often.
int ReportMissed(const std::map<QString, int>& missed)
{
    int count = 0;
    for (const auto& [step, times] : missed) {
        std::fprintf(stderr, "Not found: %s, %d times\n", qPrintable(step), times);
        count += times;
    }
    return count;
}

/// Minutes of play, 20 unless WRENFALL_PLAY_MINUTES asks for a shorter run while the bench itself is worked on.
double PlayMinutes()
{
    bool isNumber = false;
    const double minutes = qEnvironmentVariable("WRENFALL_PLAY_MINUTES").toDouble(&isNumber);
    return isNumber && minutes > 0 ? minutes : 20;
}

/// The resident memory after a round, and what the program says that it holds, so that growth can be traced to its
/// owner.
double PrintRound(ProgramRun& program, int round)
{
    const double resident = static_cast<double>(ResidentBytes(program.Pid())) / MEGABYTE;
    const qsizetype from = program.Log().size();
    Command(program, "stats");
    const QString log = program.Log();
    const qsizetype start = log.indexOf(u"stats "_s, from);
    const QString stats = start < 0 ? QString() : log.mid(start + 6, log.indexOf(u'\n', start) - start - 6);
    std::fprintf(stderr, "After round %d: %.1f MB resident; %s\n", round, resident, qPrintable(stats));
    return resident;
}

/// A played game in a window, played round after round for at least `PlayMinutes`: the resident memory after the
/// first round and at the end. The budgets are 1.15 times the first, and 300 MB.
void MeasureMemoryAfterPlay(benchmark::State& state)
{
    WindowedGame game;
    ProgramRun& program = game.program;
    QElapsedTimer played;
    played.start();
    std::map<QString, int> missed;
    PlayRound(program, 1, missed);
    const double first = PrintRound(program, 1);
    int rounds = 1;
    while (static_cast<double>(played.elapsed()) < PlayMinutes() * 60'000) {
        PlayRound(program, ++rounds, missed);
        PrintRound(program, rounds);
    }
    Wait(program, AFTER_CHANGE_SECONDS);
    const double last = static_cast<double>(ResidentBytes(program.Pid())) / MEGABYTE;

    state.counters["rounds"] = rounds;
    state.counters["missed_taps"] = ReportMissed(missed);
    state.counters["first_MB"] = first;
    state.counters["last_MB"] = last;
    ReportFigure(u"memory after the first round of play"_s, first, u"MB"_s, u"shown"_s);
    ReportFigure(Format(u"memory after play, {0} rounds in {1} min", rounds, qRound(played.elapsed() / 60'000.0)), last,
                 u"MB"_s, u"at most 300 MB"_s);
    ReportFigure(u"memory after play, to the first round"_s, last / first, u"times"_s, u"at most 1.15"_s);
}

void MemoryAfterPlay(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            MeasureMemoryAfterPlay(state);
        } catch (const Error& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(MemoryAfterPlay)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace wrenfall
