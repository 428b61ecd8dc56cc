#include "bench/BenchFigures.h"
#include "bench/LatePlayer.h"
#include "bench/ProbedProgram.h"
#include "bench/ProcessStats.h"
#include "engine/Error.h"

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
            ProbedProgram program(folder.path(), false);
            starts.push_back(program.WaitUntilRunning());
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
    ProbedProgram program(folder.path(), true);
    program.WaitUntilRunning();
    ProbedProgram::Wait(SETTLE_SECONDS);
    program.Command("select");
    ProbedProgram::Wait(SETTLE_SECONDS);
    const double resident = static_cast<double>(ResidentBytes(program.Pid())) / MEGABYTE;

    program.Command("minimise");
    ProbedProgram::Wait(SETTLE_SECONDS);
    QElapsedTimer wall;
    wall.start();
    const double before = CpuSeconds(program.Pid());
    ProbedProgram::Wait(MINIMISED_SECONDS);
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
