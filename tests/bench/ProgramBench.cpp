#include "bench/BenchFigures.h"
#include "bench/LatePlayer.h"
#include "bench/ProcessStats.h"
#include "engine/Error.h"
#include "support/ProgramRun.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace wrenfall {
namespace {

constexpr double MEGABYTE = 1e6;
/// The loading chain logs each of its steps at the info level, the last one being the running game.
const QString RUNNING_LINE = u"-> Running"_s;
constexpr int START_LIMIT_MS = 60'000;
constexpr int COMMAND_LIMIT_MS = 10'000;

/// The release program, as a player would run it, on a data folder of its own with its own backend. With the probe,
/// it also takes the commands of `Command`. It ends, without a last save, with its `ProgramRun`.
ProgramRun::Options Started(const QTemporaryDir& folder, const QTemporaryDir& logs, bool withProbe)
{
    ProgramRun::Options options{.DataPath = folder.path(), .LogPath = logs.filePath(u"wrenfall.log"_s)};
    if (withProbe)
        options.Environment[u"LD_PRELOAD"_s] = QString::fromUtf8(WRENFALL_BENCH_PROBE);
    return options;
}

/// Seconds from the start of the process to the moment that the game runs.
double WaitUntilRunning(ProgramRun& program)
{
    if (!program.WaitForLine(RUNNING_LINE, START_LIMIT_MS))
        throw Error(u"The game did not come to run: "_s + program.LogTail());
    return program.SecondsSinceStart();
}

/// Has the probe do one of its commands ("minimise", "select"), and waits until it is done.
void Command(ProgramRun& program, const QByteArray& command)
{
    const qsizetype from = program.Log().size();
    program.Tell(command);
    const QString name = QString::fromUtf8(command);
    if (!program.WaitForLine(u"done "_s + name, COMMAND_LIMIT_MS, from))
        throw Error(Format(u"The probe did not do \"{0}\": {1}", name, program.LogTail(5)));
}

/// Lets the program play on for that long, unwatched.
void Wait(ProgramRun& program, double seconds) { program.Linger(static_cast<int>(seconds * 1e6)); }

/// From the start of the process to the running game, on a late player's save and the program's own backend. The
/// budget is 1 s at the median of the starts.
void ProgramStart(benchmark::State& state)
{
    std::vector<double> starts;
    try {
        CopyOfLateDataFolder(); // made before the first start is timed
        for (auto _ : state) {
            const QTemporaryDir folder = CopyOfLateDataFolder();
            const QTemporaryDir logs;
            ProgramRun program(Started(folder, logs, false));
            starts.push_back(WaitUntilRunning(program));
        }
    } catch (const Error& error) {
        return state.SkipWithError(error.what());
    }
    const double median = Percentile(starts, 0.5);
    state.counters["median_s"] = median;
    state.counters["slowest_s"] = Percentile(starts, 1);
    ReportFigure(u"start"_s, median, u"s"_s, u"at most 1 s"_s);
}
BENCHMARK(ProgramStart)->Iterations(7)->Unit(benchmark::kMillisecond);

/// The same late game, once its board is shown and the panel of a factory open: the memory that it holds. Then the
/// window is minimised, and the program's share of one core is taken over a stretch of seconds. The budgets are 200 MB
/// and 1 %.
void MeasureAtRest(benchmark::State& state)
{
    constexpr double SETTLE_SECONDS = 2;
    constexpr double MINIMISED_SECONDS = 8;
    const QTemporaryDir folder = CopyOfLateDataFolder();
    const QTemporaryDir logs;
    ProgramRun program(Started(folder, logs, true));
    WaitUntilRunning(program);
    Wait(program, SETTLE_SECONDS);
    Command(program, "select");
    Wait(program, SETTLE_SECONDS);
    const double resident = static_cast<double>(ResidentBytes(program.Pid())) / MEGABYTE;

    Command(program, "minimise");
    Wait(program, SETTLE_SECONDS);
    QElapsedTimer wall;
    wall.start();
    const double before = CpuSeconds(program.Pid());
    Wait(program, MINIMISED_SECONDS);
    const double used = CpuSeconds(program.Pid()) - before;
    const double share = 100 * used / (static_cast<double>(wall.nsecsElapsed()) / 1e9);

    state.counters["resident_MB"] = resident;
    state.counters["minimised_percent"] = share;
    ReportFigure(u"memory"_s, resident, u"MB"_s, u"at most 200 MB"_s);
    ReportFigure(u"minimised"_s, share, u"% of a core"_s, u"at most 1 %"_s);
}

void ProgramAtRest(benchmark::State& state)
{
    for (auto _ : state) {
        try {
            MeasureAtRest(state);
        } catch (const Error& error) {
            state.SkipWithError(error.what());
        }
    }
}
BENCHMARK(ProgramAtRest)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace wrenfall
