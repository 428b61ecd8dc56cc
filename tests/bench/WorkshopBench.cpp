#include "bench/AllocationCount.h"
#include "bench/BenchFigures.h"
#include "model/GameModel.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace wrenfall {
namespace {

constexpr int FACTORY_COUNT = 130;
constexpr float FRAME_SECONDS = 1.0f / 60;

QString Product(int index) { return Format(u"Product {0}", index); }

/// Ages of ten products: two ores, and eight that each need the two before them.
std::vector<FactoryTemplate> LongFactoryList()
{
    std::vector<FactoryTemplate> templates(FACTORY_COUNT);
    for (int index = 0; FactoryTemplate & factory : templates) {
        factory.ProductType = Product(index);
        factory.ProductAmount = 3;
        factory.Duration = static_cast<float>(1 + index % 3);
        factory.ProductPrice = std::pow(2, index);
        factory.ConstructionPrice = 10 * factory.ProductPrice;
        factory.DiscoveryPrice = 100;
        if (index % 10 < 2) {
            factory.Tags = {u"Ore"_s};
        } else {
            factory.Type = FactoryTemplate::ItemType::LateProduct;
            factory.LeftResourceType = Product(index - 1);
            factory.RightResourceType = Product(index - 2);
            factory.LeftResourceAmount = factory.RightResourceAmount = 1;
        }
        ++index;
    }
    return templates;
}

/// A late game: every factory is built, sells and is auto-built, three expeditions collect, and a booster runs.
std::unique_ptr<GameModel> BusyWorkshop()
{
    auto workshop = std::make_unique<GameModel>();
    workshop->FTUEManager.CurrentStep = FTUEManager::Step::Completed;
    workshop->VendorCount = FACTORY_COUNT;
    workshop->ResearchManager.ResearchPoints = 100;
    workshop->LoadFactories(true, CORE_GAME, LongFactoryList());
    for (FactoryModel& factory : workshop->Factories) {
        workshop->ResearchManager.FactoryResearched(factory);
        factory.SetStartVendors(1);
        factory.SetAutoBuild(100'000);
        factory.Upgrade(50, 0);
    }

    ExpeditionData expedition;
    expedition.OriginalNeeds = {{Product(9), 100}, {Product(19), 100}};
    workshop->ReplaceExpeditionRecords(std::vector(GameModel::MAX_EXPEDITIONS, expedition));
    workshop->BonusManager.RemainingBonusTimes[SPEED_BONUS] = 1e15;
    workshop->Update(0);
    return workshop;
}

double MicrosecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

/// The budget is 30 µs and no allocation.
void WorkshopStep(benchmark::State& state)
{
    const auto workshop = BusyWorkshop();
    const std::size_t before = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        workshop->Update(FRAME_SECONDS);
    const double mean = MicrosecondsSince(start) / static_cast<double>(state.iterations());
    const std::size_t allocations = AllocationCount() - before;

    state.counters["allocations"] = static_cast<double>(allocations);
    ReportFigure(u"workshop step, mean"_s, mean, u"us"_s, u"at most 30 us"_s);
    ReportFigure(u"workshop step"_s, static_cast<double>(allocations), u"allocations"_s, u"none"_s);
    if (allocations > 0)
        state.SkipWithError("a step allocated memory");
}
// An hour of play. A whole day would also count the tracking of the new day.
BENCHMARK(WorkshopStep)->Iterations(3600 * 60)->Unit(benchmark::kMicrosecond);

/// A year may cost at most 1.5 times a minute. The two take turns, so that a busy machine slows both alike.
void WorkshopCatchUp(benchmark::State& state)
{
    const auto forAMinute = BusyWorkshop();
    const auto forAYear = BusyWorkshop();
    double minutes = 0;
    double years = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        forAMinute->BigUpdate(60, false);
        minutes += MicrosecondsSince(start);
        start = std::chrono::steady_clock::now();
        forAYear->BigUpdate(365 * 86400, false);
        years += MicrosecondsSince(start);
    }
    const auto rounds = static_cast<double>(state.iterations());
    state.counters["minute_us"] = minutes / rounds;
    state.counters["year_us"] = years / rounds;
    ReportFigure(u"catch-up of a year against one of a minute"_s, years / minutes, u"times"_s, u"at most 1.5"_s);
}
BENCHMARK(WorkshopCatchUp)->Iterations(20'000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace wrenfall
