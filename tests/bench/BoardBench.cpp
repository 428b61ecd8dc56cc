#include "bench/BenchFigures.h"
#include "bench/LatePlayer.h"
#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace wrenfall {
namespace {

/// The whole frame without the layouts: the model, every view model and their bindings, with every factory of the
/// workshop built and the panel of one open. The budget is 1 ms at the median and 4 ms at the 99th percentile.
void BoardFrame(benchmark::State& state)
{
    TestGame game;
    game.PlayAs({.Level = 30, .Money = 1e12, .Vendors = 200});
    BuildEveryFactory(*Ingame::Instance->CoreModel);
    game.Frame();
    GameViewContext& view = Ingame::Instance->ActiveView();
    view.Select(static_cast<int>(view.FactoryContexts.Count() / 2));
    for (int warmUp = 0; warmUp < 120; ++warmUp)
        game.Frame();

    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    const double median = Percentile(frames, 0.5);
    const double p99 = Percentile(frames, 0.99);
    state.counters["median_us"] = median;
    state.counters["p99_us"] = p99;
    ReportFigure(u"board frame median"_s, median, u"us"_s, u"at most 1 ms"_s);
    ReportFigure(u"board frame p99"_s, p99, u"us"_s, u"at most 4 ms"_s);
}
// A minute of play.
BENCHMARK(BoardFrame)->Iterations(60 * 60)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wrenfall
