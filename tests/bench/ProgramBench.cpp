#include "bench/BenchFigures.h"
#include "bench/LatePlayer.h"
#include "bench/ProcessStats.h"
#include "bench/ProgramDriving.h"
#include "engine/Error.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace wrenfall {
namespace {

constexpr double MEGABYTE = 1e6;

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
    const double share = ShareOfCore(program, MINIMISED_SECONDS);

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
