#include "model/WorkshopFixture.h"
#include "model/factory/SettledIncome.h"

namespace wrenfall {
namespace {

using Production = WorkshopFixture;

TEST_F(Production, AVendorSellsFourUnitsOfEachCycle)
{
    Start();
    const FactoryModel& wood = Build("Wood", 3, 1);
    Pass(9.5);
    EXPECT_EQ(model.Money, 20);
    Pass(0.5);
    EXPECT_EQ(model.Money, 40);
    Pass(20);
    EXPECT_EQ(model.Money, 80);
    EXPECT_EQ(wood.AmountInStorage(), 6);

    model.Update(35);
    EXPECT_EQ(model.Money, 100) << "a step finishes one cycle at most";
    EXPECT_EQ(wood.TimeInvested, 25);
}

TEST_F(Production, VendorsLeaveTwoCyclesForTheConsumersThatRun)
{
    Start();
    FactoryModel& wood = Build("Wood", 3, 5);
    FactoryModel& arrows = Build("Arrows", 3);
    Pass(10);
    EXPECT_EQ(wood.ProductsNeededForFullProductionCycle, 3);
    EXPECT_EQ(wood.ProductsNeededForProduction, 2) << "1.5 during a cycle half as long";
    EXPECT_EQ(wood.ProductsSoldByVendors, 4);
    EXPECT_EQ(model.Money, 20);
    EXPECT_EQ(wood.AmountInStorage(), 3);

    arrows.SetProductionDisabled(true);
    Pass(10);
    EXPECT_EQ(model.Money, 20 + 9 * 5);
    EXPECT_EQ(arrows.AmountInStorage(), 0);
}

struct SettledCase {
    const char* What;
    std::vector<std::tuple<const char*, int, int>> Built; // product, levels, vendors
    double WoodStock;
    double Settled;
};

class SettledIncome : public WorkshopFixture, public testing::WithParamInterface<SettledCase> {};

TEST_P(SettledIncome, IsWhatTheWorkshopKeepsEarningOnceTheStockIsGone)
{
    const SettledCase& test = GetParam();
    Start();
    for (const auto& [product, levels, vendors] : test.Built)
        Build(product, levels, vendors);
    Factory("Wood").SetAmountInStorage(test.WoodStock);
    Pass(10);
    EXPECT_DOUBLE_EQ(SettledVendorRevenuePerMinute(model.Factories), test.Settled);

    Pass(600);
    const double before = model.Money;
    Pass(3000);
    EXPECT_NEAR((model.Money - before) / 50, test.Settled, 0.05 * test.Settled) << "what it then earns";
}

INSTANTIATE_TEST_SUITE_P(
    Production, SettledIncome,
    testing::Values(
        SettledCase{"a vendor who sells out of a stock as well", {{"Wood", 1, 1}}, 100, 60},
        SettledCase{"a consumer that its supplier cannot keep up with", {{"Wood", 1, 0}, {"Club", 10, 3}}, 200, 300},
        SettledCase{"a supplier that sells what its consumer leaves", {{"Wood", 5, 2}, {"Club", 1, 1}}, 0, 240 + 300}),
    [](const testing::TestParamInfo<SettledCase>& info) { return std::to_string(info.index); });

TEST_F(Production, ACycleWaitsForBothInputs)
{
    Start();
    const FactoryModel& sword = Build("Sword", 2);
    QStringList transports;
    const Subscription listening = model.Transporter.SetTransportStartedCallback(
        [&](const IResourceSource* source, const IResourceTarget* target, const ResourceTemplate&, double amount) {
            transports +=
                Format(u"{0} {1} to {2}", amount, source->TransportIdentifier(), target->TransportIdentifier());
        });

    Factory("Wood").SetAmountInStorage(3);
    Factory("Copper Ingots").SetAmountInStorage(1);
    Pass(20);
    EXPECT_EQ(sword.TimeInvested, 0);

    Factory("Copper Ingots").SetAmountInStorage(2);
    Pass(10.5);
    EXPECT_EQ(sword.AmountInStorage(), 2);
    EXPECT_EQ(Factory("Wood").AmountInStorage(), 1);
    EXPECT_EQ(Factory("Sword").Sell(1), 5000);
    EXPECT_THAT(transports,
                testing::ElementsAre("2 Wood to Sword", "2 Copper Ingots to Sword", "5000 Storage to Money"));
}

TEST_F(Production, ATapHalvesTheWaitAndEarnsTheClickBonusOnce)
{
    Start();
    FactoryModel& wood = Build("Wood", 3);
    Boost(CLICK_BONUS, 0);
    Pass(6);
    wood.Speedup();
    EXPECT_EQ(wood.TimeInvested, 8);
    Pass(12);
    EXPECT_EQ(wood.AmountInStorage(), 12 + 6);

    wood.TimeInvested = 9.95f;
    wood.Speedup();
    EXPECT_FLOAT_EQ(wood.TimeInvested, 9.9f);
}

TEST_F(Production, RevenueRoundsHalvesToEvenAndOreOutputRoundsDown)
{
    const auto event = StartEvent({.VendorCapacity = 1, .VendorGain = 0.5, .OreOutput = 1.25});
    FactoryModel& wood = event->GetFactory(0);
    wood.Upgrade(3, 0);
    wood.IncreaseVendors(1);
    event->Update(10);
    EXPECT_EQ(wood.FullProductionAmount(), 7);
    EXPECT_EQ(event->Money, 22);

    FactoryModel& untagged = *event->GetFactory(u"Gold Ore"_s);
    untagged.SetLevel(4);
    EXPECT_EQ(untagged.FullProductionAmount(), 4);
}

TEST_F(Production, HugeLevelsSaturate)
{
    Start();
    constexpr int MAX = std::numeric_limits<int>::max();
    FactoryModel& wood = Build("Wood", MAX - 1, 1);
    Build("Club", MAX - 1);
    wood.Upgrade(5, 0);
    Pass(10);
    EXPECT_EQ(wood.Level(), MAX);
    EXPECT_EQ(wood.FullProductionAmount(), MAX);
    EXPECT_EQ(wood.ProductsNeededForProduction, MAX);
    EXPECT_EQ(wood.AmountInStorage(), MAX);
}

TEST_F(Production, TheFirstBuildPlacesTheStartVendorsAndIsTrackedOnce)
{
    Start();
    model.HireVendor(2);
    Factory("Gold Ore").SetStartVendors(3);
    FactoryModel& ore = Build("Gold Ore", 1);
    EXPECT_EQ(ore.PlacedVendors(), 2);
    EXPECT_EQ(model.AvailableVendors, 0);

    ore.Downgrade(1);
    EXPECT_EQ(model.AvailableVendors, 2);
    ore.Upgrade(1, 0);
    EXPECT_EQ(world.Tracked.count(u"ProductUnlocked_CoreGame_GoldOre"_s), 1);
    EXPECT_EQ(world.Tracked.count(u"game_progress 3"_s), 1);
}

using CatchUp = WorkshopFixture;

TEST_F(CatchUp, ChangesSpeedExactlyWhereABoosterEnds)
{
    Start();
    Build("Wood", 3, 1);
    // As after loading: the time is there, but no step has started the booster yet.
    model.BonusManager.RemainingBonusTimes[SPEED_BONUS] = 125;
    model.BonusManager.RemainingBonusTimes[u"Unknown"_s] = 1e-30;
    model.BigUpdate(125 + 250, false);

    EXPECT_EQ(model.Money, 20 + (10 + 10) * 20);
    EXPECT_EQ(Multiplier(BonusEffects::ProductionSpeed), 1);
    EXPECT_EQ(model.Score.SecondsAfterFirstStart, 375);
    EXPECT_EQ(model.Score.IngameSecondsAfterFirstStart, 0);
}

TEST_F(CatchUp, ATimeWarpRunsAtFullSpeedAndCostsNoBoosterTime)
{
    Start();
    Build("Wood", 3, 1);
    Boost(SPEED_BONUS, 1);
    model.BigUpdate(500, true);

    EXPECT_EQ(model.Money, 20 + 100 * 20);
    EXPECT_EQ(model.BonusManager.GetRemainingBonusTime(SPEED_BONUS), 60);
    EXPECT_EQ(model.Score.SecondsAfterFirstStart, 0);
    EXPECT_TRUE(model.OfflineRevenueApplied());
}

TEST_F(CatchUp, InputsLimitTheCyclesWhileAutoBuildAndExpeditionsRest)
{
    Start();
    Build("Wood", 1).SetProductionDisabled(true);
    FactoryModel& club = Build("Club", 1);
    club.SetAutoBuild(5);
    model.Money = 1000;
    Factory("Wood").SetAmountInStorage(7);
    model.ReplaceExpeditionRecords(
        {FromJsonText<ExpeditionData>(uR"({"OriginalNeeds": {"Club": 1}, "RemainingNeeds": {"Club": 1}})"_s)});
    model.BigUpdate(86400, false);

    EXPECT_EQ(club.AmountInStorage(), 2) << "the running cycle has fetched the first two units";
    EXPECT_EQ(Factory("Wood").AmountInStorage(), 1);
    EXPECT_EQ(club.Level(), 1);
    EXPECT_EQ(model.Expeditions[0].CurrentRank(), 0);
}

TEST_F(CatchUp, AbsencesAddUpAndCanBeDoubledOnce)
{
    Start();
    const FactoryModel& wood = Build("Wood", 3, 1);
    model.BigUpdate(100, false);
    model.BigUpdate(50, false);
    EXPECT_EQ(model.LastOfflineData->SecondsSinceLastSession, 150);
    EXPECT_EQ(model.LastOfflineData->ProducedItems, 36);
    EXPECT_EQ(model.LastOfflineData->VendorRevenue, 120);

    model.ApplyDoubleOfflineBonus();
    model.ApplyDoubleOfflineBonus();
    EXPECT_EQ(model.Money, 20 + 240);
    EXPECT_EQ(world.MoneyShown, 240);
    EXPECT_EQ(wood.AmountInStorage(), 24);

    model.BigUpdate(10, true);
    model.BigUpdate(100, false);
    EXPECT_TRUE(model.LastOfflineData->WasTimeWarp);
    EXPECT_EQ(model.LastOfflineData->VendorRevenue, 20) << "a time warp's summary replaces all others";
}

} // namespace
} // namespace wrenfall
