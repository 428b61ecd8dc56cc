/*
 * Checks how factories produce, sell, share their inputs and catch up after an absence. Most tests
 * build a small chain, let time pass in steps and compare money and stock with amounts worked out
 * by hand. The later suites compare three views of the same chain: stepping it, catching up in one
 * go, and the settled income computed from its setup. They must agree within a tolerance, so a
 * change to the production rules usually has to be made in each of them.
 */
#include "engine/io/Assets.h"
#include "model/WorkshopFixture.h"
#include "model/factory/SettledIncome.h"

#include <functional>

namespace wrenfall {
namespace {

using Production = WorkshopFixture;

TEST_F(Production, AVendorSellsFourUnitsOfEachCycle)
{
    Start();
    // Level 3 makes 6 wood in a cycle of 10 seconds. The vendor sells 4 of them at 5, so each
    // cycle earns 20 and leaves 2 in the store.
    const FactoryModel& wood = Build("Wood", 3, 1);
    Pass(9.5);
    EXPECT_EQ(model.Money, 20);
    Pass(0.5);
    EXPECT_EQ(model.Money, 40);
    Pass(20);
    EXPECT_EQ(model.Money, 80);
    EXPECT_EQ(wood.AmountInStorage(), 6);

    // One single step of 35 seconds finishes one cycle and keeps the other 25 seconds as invested
    // time; they are not lost.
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
    // The arrows take 3 wood for a cycle of their own, which lasts two cycles of the wood.
    EXPECT_EQ(wood.ProductsNeededForFullProductionCycle, 3);
    EXPECT_EQ(wood.ProductsNeededForProduction, 2) << "1.5 during a cycle half as long";
    EXPECT_EQ(wood.ProductsSoldByVendors, 4);
    // Of the 6 wood made, the arrows have fetched 3. The other 3 are within the two cycles held
    // back, so nothing was sold, and the 4 above is not a count of actual sales.
    EXPECT_EQ(model.Money, 20);
    EXPECT_EQ(wood.AmountInStorage(), 3);

    arrows.SetProductionDisabled(true);
    Pass(10);
    // A paused consumer has no claim on the stock: the 3 left over and the 6 newly made are all
    // sold.
    EXPECT_EQ(model.Money, 20 + 9 * 5);
    EXPECT_EQ(arrows.AmountInStorage(), 0);
}

struct SettledCase {
    const char* What;
    std::vector<std::tuple<const char*, int, int>> Built; // product, levels, vendors
    double WoodStock;
    // Expected money per minute after the starting stock has been used up.
    double Settled;
};

// GoogleTest finds this overload by the type's namespace and prints the name instead of the raw
// bytes.
void PrintTo(const SettledCase& test, std::ostream* out) { *out << test.What; }

// The parameter comes in through the interface class, because the fixture already is a test and
// must not inherit that base twice.
class SettledIncome : public WorkshopFixture, public testing::WithParamInterface<SettledCase> {};

TEST_P(SettledIncome, IsWhatTheWorkshopKeepsEarningOnceTheStockIsGone)
{
    const SettledCase& test = GetParam();
    Start();
    for (const auto& [product, levels, vendors] : test.Built)
        Build(product, levels, vendors);
    Factory("Wood").SetAmountInStorage(test.WoodStock);
    // Gets the chain going. The settled value must be right already here, while the starting stock
    // is still being used.
    Pass(10);
    EXPECT_DOUBLE_EQ(SettledVendorRevenuePerMinute(model.Factories), test.Settled);

    // Lets the stock run out before measuring. The 3000 seconds that follow are 50 minutes, hence
    // the division by 50.
    Pass(600);
    const double before = model.Money;
    Pass(3000);
    EXPECT_NEAR((model.Money - before) / 50, test.Settled, 0.05 * test.Settled) << "what it then earns";

    const double beforeWarp = model.Money;
    model.BigUpdate(3000, true);
    EXPECT_NEAR((model.Money - beforeWarp) / 50, test.Settled, 0.05 * test.Settled) << "what a time warp brings";
}

// In the first case 2 wood per cycle and 6 cycles a minute give 12 sales at 5, which is 60; the
// stock of 100 would allow 4 per cycle but runs out. In the second, 12 wood a minute make 6 clubs,
// which bring 300 however many levels the club has. In the third, 60 wood a minute leave 48 to
// sell after the club has taken 12, which gives 240 beside the club's 300.
INSTANTIATE_TEST_SUITE_P(
    Production, SettledIncome,
    testing::Values(
        SettledCase{"a vendor who sells out of a stock as well", {{"Wood", 1, 1}}, 100, 60},
        SettledCase{"a consumer that its supplier cannot keep up with", {{"Wood", 1, 0}, {"Club", 10, 3}}, 200, 300},
        SettledCase{"a supplier that sells what its consumer leaves", {{"Wood", 5, 2}, {"Club", 1, 1}}, 0, 240 + 300},
        SettledCase{"a consumer at half speed, whose vendor sells 4 of each cycle's 6 clubs",
                    {{"Wood", 3, 0}, {"Club", 6, 1}},
                    0,
                    600},
        SettledCase{
            "consumers that share a short supplier, one of them held back by its other input",
            {{"Wood", 10, 0}, {"Arrows", 30, 10}, {"Gold Ore", 1, 0}, {"Copper Ingots", 1, 0}, {"Sword", 10, 0}},
            0,
            18000}),
    [](const testing::TestParamInfo<SettledCase>& info) { return std::to_string(info.index); });

TEST_F(Production, TheSettledIncomeFollowsEachChangeAtOnceAndIsNotWorkedOutAgainWhileNothingChanges)
{
    Start();
    FactoryModel& wood = Build("Wood", 3, 1);
    FactoryModel& club = Build("Club", 2, 1);
    Pass(10);
    SettledIncomeCache settled;
    // The first request computes the value, and the frames below must be answered from the cache
    // although stocks and invested times change all the while.
    EXPECT_DOUBLE_EQ(settled.PerMinute(model.Factories), SettledVendorRevenuePerMinute(model.Factories));
    for (int frame = 0; frame < 120; ++frame) {
        model.Update(1.0f / 60);
        settled.PerMinute(model.Factories);
    }
    EXPECT_EQ(settled.Computations(), 1) << "frames in which the chain only runs";

    // The changes build on each other and run in this order: the pause has to come before the
    // factory is switched on again, and every later comparison includes all changes so far.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a level bought", [&] { wood.Upgrade(1, 0); }},
        {"a vendor hired", [&] { Build("Club", 0, 1); }},
        {"a factory paused", [&] { club.SetProductionDisabled(true); }},
        {"a factory switched on again", [&] { club.SetProductionDisabled(false); }},
        {"a factory built", [&] { Build("Arrows", 1, 1); }},
        {"a booster that speeds production up", [&] { Boost(SPEED_BONUS, 10); }},
    };
    for (const auto& [what, change] : changes) {
        const int before = settled.Computations();
        change();
        EXPECT_DOUBLE_EQ(settled.PerMinute(model.Factories), SettledVendorRevenuePerMinute(model.Factories)) << what;
        // Exactly one more computation: none would mean a stale value, and more would mean that
        // one change is worked out repeatedly.
        EXPECT_EQ(settled.Computations(), before + 1) << what;
    }
}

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
    // One ingot is too few for the two swords of level 2. The cycle must not start, and the wood
    // must not be fetched ahead either.
    Factory("Copper Ingots").SetAmountInStorage(1);
    Pass(20);
    EXPECT_EQ(sword.TimeInvested, 0);

    Factory("Copper Ingots").SetAmountInStorage(2);
    Pass(10.5);
    EXPECT_EQ(sword.AmountInStorage(), 2);
    // Of the 3 wood, 2 went into the cycle. The list below shows them as one transport, so the
    // wait caused no partial deliveries.
    EXPECT_EQ(Factory("Wood").AmountInStorage(), 1);
    EXPECT_EQ(Factory("Sword").Sell(1), 5000);
    EXPECT_THAT(transports,
                testing::ElementsAre("2 Wood to Sword", "2 Copper Ingots to Sword", "5000 Storage to Money"));
}

TEST_F(Production, AShortProductWaitsForTheConsumerThatHasWaitedLongestUnlessNoMoreIsComing)
{
    Start();
    FactoryModel& wood = Build("Wood", 1);
    // A paused supplier means that the present stock is all there is.
    wood.SetProductionDisabled(true);
    const FactoryModel& statue = Build("Statue", 10);
    // Puts the statue in front: it has been waiting for 30 seconds when the club is built.
    Pass(30);
    FactoryModel& club = Build("Club", 1);
    wood.SetAmountInStorage(5);
    // The club takes 2 of the 5 wood although the statue was first, since 5 could not become the
    // 10 that the statue needs.
    Pass(1);
    EXPECT_EQ(wood.AmountInStorage(), 3) << "no more wood is coming, so none is kept for the statue";

    wood.SetProductionDisabled(false);
    // One cycle adds 2 wood to the 3 left. The club could use them but gets none, as the stock is
    // growing towards the statue's batch again.
    Pass(15);
    EXPECT_EQ(wood.AmountInStorage(), 5);
    EXPECT_EQ(club.TimeInvested, 0);
    EXPECT_TRUE(club.IsLeftInputShort()) << "the wood is kept for the statue, which has waited longer";
    // Three more cycles bring the wood to 11. The statue takes its 10 and 1 is left.
    Pass(25);
    EXPECT_EQ(statue.Data.LeftResourceState(), ResourceState::Ready);
    EXPECT_EQ(wood.AmountInStorage(), 1);
    // The next 2 wood go to the club, so again 1 is left.
    Pass(10.5);
    EXPECT_EQ(wood.AmountInStorage(), 1) << "the club has its wood again";
    EXPECT_GT(club.TimeInvested, 0);
}

/// Wood that is made into planks. Each has a consumer of large batches in long cycles and one of small batches.
class Joinery : public WorkshopFixture {
protected:
    // The tutorial is marked as completed before loading, so that its steps do not shape the
    // chain. The list gives the stool its plank as the right input and the chair as the left one,
    // so both sides take part in the sharing.
    void SetUp() override
    {
        model.FTUEManager.CurrentStep = Step::Completed;
        world.Core = &model;
        model.SetSurroundings(surroundings);
        model.LoadFactories(true, CORE_GAME, ParseFactoryTemplates(R"([
            {"ProductType": "Wood", "Type": "Ore", "Tags": ["Ore"], "ProductAmount": 1, "Duration": 1,
             "ProductPrice": 1, "ConstructionPrice": 1, "DiscoveryPrice": 1},
            {"ProductType": "Cart", "Type": "EarlyProduct", "LeftResourceType": "Wood", "LeftResourceAmount": 10,
             "ProductAmount": 1, "Duration": 5, "ProductPrice": 1, "ConstructionPrice": 1, "DiscoveryPrice": 1},
            {"ProductType": "Peg", "Type": "EarlyProduct", "LeftResourceType": "Wood", "LeftResourceAmount": 1,
             "ProductAmount": 1, "Duration": 1, "ProductPrice": 1, "ConstructionPrice": 1, "DiscoveryPrice": 1},
            {"ProductType": "Plank", "Type": "EarlyProduct", "LeftResourceType": "Wood", "LeftResourceAmount": 1,
             "ProductAmount": 1, "Duration": 1, "ProductPrice": 1, "ConstructionPrice": 1, "DiscoveryPrice": 1},
            {"ProductType": "Chair", "Type": "LateProduct", "LeftResourceType": "Plank", "LeftResourceAmount": 10,
             "ProductAmount": 1, "Duration": 5, "ProductPrice": 1, "ConstructionPrice": 1, "DiscoveryPrice": 1},
            {"ProductType": "Stool", "Type": "LateProduct", "RightResourceType": "Plank", "RightResourceAmount": 1,
             "ProductAmount": 1, "Duration": 1, "ProductPrice": 1, "ConstructionPrice": 1, "DiscoveryPrice": 1}])"));
        model.Update(0);
    }
};

TEST_F(Joinery, StockWhoseOwnSupplyHasStoppedIsKeptForNobody)
{
    FactoryModel& wood = Build("Wood", 1);
    wood.SetProductionDisabled(true);
    // This factory is not paused itself, but it gets no wood. Looking only at its own switch would
    // wrongly promise more planks.
    FactoryModel& plank = Build("Plank", 1);
    Build("Chair", 1);
    Pass(600);
    const FactoryModel& stool = Build("Stool", 1);
    plank.SetAmountInStorage(5);
    Pass(20);
    EXPECT_EQ(plank.AmountInStorage(), 0) << "no more planks are coming, so the chair's wait holds back nobody";
    // All 5 planks went to the stool, one for each stool made, although the chair has waited for
    // 600 seconds.
    EXPECT_EQ(stool.AmountInStorage(), 5);
}

TEST_F(Joinery, AnExpeditionLeavesWhatIsKeptForAConsumerThatWaits)
{
    Build("Wood", 1);
    // At level 2 a batch takes 20 wood, which is twenty seconds of the whole supply, so the batch
    // comes together only if the wood is held back for it.
    const FactoryModel& cart = Build("Cart", 2);
    const FactoryModel& peg = Build("Peg", 1);
    // The expedition wants more wood than 600 seconds can supply, so it competes for the whole
    // length of the test.
    model.ReplaceExpeditionRecords(
        {FromJsonText<ExpeditionData>(uR"({"OriginalNeeds": {"Wood": 1000}, "RemainingNeeds": {"Wood": 1000}})"_s)});
    Pass(600);
    EXPECT_GE(cart.AmountInStorage(), 5) << "the expedition took the wood before a cart's batch was whole";
    EXPECT_GT(peg.AmountInStorage(), 20);
}

TEST_F(Production, ATapHalvesTheWaitAndEarnsTheClickBonusOnce)
{
    Start();
    FactoryModel& wood = Build("Wood", 3);
    Boost(CLICK_BONUS, 0);
    Pass(6);
    wood.Speedup();
    // After 6 of 10 seconds a wait of 4 is left, and half of it is skipped: 6 + 2 = 8.
    EXPECT_EQ(wood.TimeInvested, 8);
    Pass(12);
    // Two seconds finish the tapped cycle, which yields a doubled 12, and the ten after them make
    // a normal cycle of 6.
    EXPECT_EQ(wood.AmountInStorage(), 12 + 6);

    wood.TimeInvested = 9.95f;
    wood.Speedup();
    // A tap goes no further than 0.1 seconds before the end. Halving the wait from 9.95 would give
    // 9.975, which is brought back to 9.9.
    EXPECT_FLOAT_EQ(wood.TimeInvested, 9.9f);
}

TEST_F(Production, RevenueRoundsHalvesToEvenAndOreOutputRoundsDown)
{
    const auto event = StartEvent({.VendorCapacity = 1, .VendorGain = 0.5, .OreOutput = 1.25});
    FactoryModel& wood = event->GetFactory(0);
    wood.Upgrade(3, 0);
    wood.IncreaseVendors(1);
    event->Update(10);
    // 3 levels of 2 wood, times 1.25, make 7.5, which is cut to 7.
    EXPECT_EQ(wood.FullProductionAmount(), 7);
    // One unit at 5 with a gain of 0.5 brings 2.5, which becomes 2. Rounding halves up would end
    // at 23.
    EXPECT_EQ(event->Money, 22);

    FactoryModel& untagged = *event->GetFactory(u"Gold Ore"_s);
    untagged.SetLevel(4);
    // The bonus on ore output does not reach this product: 4 stays 4 and does not become 5.
    EXPECT_EQ(untagged.FullProductionAmount(), 4);
}

TEST_F(Production, HugeLevelsSaturate)
{
    Start();
    constexpr int MAX = std::numeric_limits<int>::max();
    // One level below the largest int, so that the upgrade by 5 would overflow. Signed overflow is
    // undefined in C++, so the limit has to be applied before the sum is formed.
    FactoryModel& wood = Build("Wood", MAX - 1, 1);
    Build("Club", MAX - 1);
    wood.Upgrade(5, 0);
    Pass(10);
    EXPECT_EQ(wood.Level(), MAX);
    EXPECT_EQ(wood.FullProductionAmount(), MAX);
    // The club needs more than one wood per level, so this need exceeds the range as well and is
    // held at the limit.
    EXPECT_EQ(wood.ProductsNeededForProduction, MAX);
    EXPECT_EQ(wood.AmountInStorage(), MAX);
}

TEST_F(Production, TheFirstBuildPlacesTheStartVendorsAndIsTrackedOnce)
{
    Start();
    model.HireVendor(2);
    // Asks for three vendors although only two are free; the build places what there is and does
    // not fail.
    Factory("Gold Ore").SetStartVendors(3);
    FactoryModel& ore = Build("Gold Ore", 1);
    EXPECT_EQ(ore.PlacedVendors(), 2);
    EXPECT_EQ(model.AvailableVendors, 0);

    ore.Downgrade(1);
    // Downgrading to level 0 sends the placed vendors back to the free ones.
    EXPECT_EQ(model.AvailableVendors, 2);
    ore.Upgrade(1, 0);
    // The second build must not be reported as a new unlock.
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
    // An unknown booster with hardly any time left must not stop the catch-up or split it into
    // endless tiny pieces.
    model.BonusManager.RemainingBonusTimes[u"Unknown"_s] = 1e-30;
    model.BigUpdate(125 + 250, false);

    // Away, a cycle lasts 25 seconds, or 12.5 with the booster. So 125 and 250 seconds hold ten
    // cycles each, and every cycle earns 20.
    EXPECT_EQ(model.Money, 20 + (10 + 10) * 20);
    EXPECT_EQ(Multiplier(BonusEffects::ProductionSpeed), 1);
    EXPECT_EQ(model.Score.SecondsAfterFirstStart, 375);
    // Time away counts for the age of the save but not as time in the game.
    EXPECT_EQ(model.Score.IngameSecondsAfterFirstStart, 0);
}

TEST_F(CatchUp, ACycleCutWhereABoosterEndsIsFinishedAfterIt)
{
    Start();
    Build("Wood", 3, 1);
    // Ten boosted cycles of 12.5 s and 5 s of the eleventh, then ten cycles of 25 s in the 5 s and 245 s left.
    model.BonusManager.RemainingBonusTimes[SPEED_BONUS] = 130;
    // The 5 boosted seconds are worth 10 normal ones, so 255 seconds remain and hold ten whole
    // cycles. Starting the cut cycle afresh would leave room for only nine.
    model.BigUpdate(130 + 245, false);

    EXPECT_EQ(model.Money, 20 + (10 + 10) * 20);
    EXPECT_EQ(model.LastOfflineData->ProducedItems, (10 + 10) * 6);
}

TEST_F(CatchUp, ATimeWarpRunsAtFullSpeedAndCostsNoBoosterTime)
{
    Start();
    Build("Wood", 3, 1);
    Boost(SPEED_BONUS, 1);
    model.BigUpdate(500, true);

    // A warp uses the cycle of a watched game, 5 seconds with the booster, so 500 seconds hold 100
    // cycles. The booster speeds up all of them although it has only 60 seconds left, and it keeps
    // those.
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
    // There is enough money for the auto build to use, so the level checked below shows that it
    // rests during the catch-up.
    model.Money = 1000;
    Factory("Wood").SetAmountInStorage(7);
    model.ReplaceExpeditionRecords(
        {FromJsonText<ExpeditionData>(uR"({"OriginalNeeds": {"Club": 1}, "RemainingNeeds": {"Club": 1}})"_s)});
    model.BigUpdate(86400, false);

    EXPECT_EQ(club.AmountInStorage(), 2) << "the running cycle has fetched the first two units";
    // The running cycle took 2 of the 7 wood and two finished ones another 4. The last unit is too
    // little for a further cycle.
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
    // The absences hold 4 and 2 cycles of 25 seconds, and 6 cycles make 36 wood and earn 120.
    EXPECT_EQ(model.LastOfflineData->ProducedItems, 36);
    EXPECT_EQ(model.LastOfflineData->VendorRevenue, 120);

    model.ApplyDoubleOfflineBonus();
    // The second call must change nothing, or the 120 would be paid out a third time.
    model.ApplyDoubleOfflineBonus();
    EXPECT_EQ(model.Money, 20 + 240);
    EXPECT_EQ(world.MoneyShown, 240);
    // Six cycles leave 2 unsold each, which is 12. The bonus doubles these goods as well as the
    // money.
    EXPECT_EQ(wood.AmountInStorage(), 24);

    model.BigUpdate(10, true);
    model.BigUpdate(100, false);
    EXPECT_TRUE(model.LastOfflineData->WasTimeWarp);
    // The warp of 10 seconds held one cycle, worth 20. The absence of 100 seconds after it is not
    // added to that summary.
    EXPECT_EQ(model.LastOfflineData->VendorRevenue, 20) << "a time warp's summary replaces all others";
}

struct ChainCase {
    const char* What;
    std::vector<std::tuple<const char*, int, int>> Built; // product, levels, vendors
    double WoodStock = 0;
    double SpeedBoostSeconds = 0;
    /// The factories that the game ships with, in place of the small list.
    bool IsShipped = false;
};

void PrintTo(const ChainCase& chain, std::ostream* out) { *out << chain.What; }

/// A workshop of its own for each way of letting an hour pass.
struct ChainWorkshop {
    explicit ChainWorkshop(const ChainCase& chain)
    {
        // The world and the surroundings are connected before the factories load, and the update
        // without time settles the new state before anything is built.
        world.Core = &model;
        model.SetSurroundings(surroundings);
        model.FTUEManager.CurrentStep = FTUEManager::Step::Completed;
        model.LoadFactories(true, CORE_GAME,
                            chain.IsShipped ? ParseFactoryTemplates(Assets::LoadText(u"Factories"_s).value())
                                            : SmallFactoryList());
        model.Update(0);
        for (const auto& [product, levels, vendors] : chain.Built) {
            FactoryModel& factory = *model.GetFactory(ToText(product));
            // Marks the product as researched at no cost, because the chain is set up directly and
            // not played up to this point.
            model.ResearchManager.FactoryResearched(factory);
            factory.Upgrade(levels, 0);
            // Vendors are first counted as owned, then made available and only then placed, so
            // that the totals agree as they would after hiring.
            model.VendorCount += vendors;
            model.FreeVendor(vendors);
            factory.IncreaseVendors(vendors);
        }
        model.GetFactory(u"Wood"_s)->SetAmountInStorage(chain.WoodStock);
    }

    /// Stepped as the running game steps it.
    double Watched(double seconds, double boost)
    {
        // Set directly and not through an activation, so the booster has exactly the given
        // seconds.
        model.BonusManager.RemainingBonusTimes[SPEED_BONUS] = boost;
        const double before = model.Money;
        for (; seconds > 0; seconds -= 0.5) {
            model.Update(0.5f);
            // Queued activations take effect here, after the update, so each step ends with them
            // applied.
            model.BonusManager.ActivateBonusAfterUpdates();
        }
        return model.Money - before;
    }

    /// Away, a cycle lasts longer: the same cycles take more time, boosters included.
    double Away(double seconds, double boost, bool isTimeWarp)
    {
        // Brings the multipliers up to date before one of them is read for the stretch.
        model.Update(0);
        // With a multiplier of 0.4 the stretch is 2.5, and an hour of watching compares with 9000
        // seconds away. A time warp runs at full speed and needs none.
        const double stretch = isTimeWarp ? 1 : 1 / model.BonusManager.GetMultiplier(BonusEffects::Offline_Production);
        model.BonusManager.RemainingBonusTimes[SPEED_BONUS] = boost * stretch;
        const double before = model.Money;
        model.BigUpdate(static_cast<float>(seconds * stretch), isTimeWarp);
        return model.Money - before;
    }

    // Members are created in this order and destroyed in reverse: the surroundings are made from
    // the world, and the model goes first while both still exist.
    ScriptedWorld world;
    WorkshopSurroundings surroundings = world.AsSurroundings();
    GameModel model;
};

class AwayAsWatched : public testing::TestWithParam<ChainCase> {};

TEST_P(AwayAsWatched, EarnsWhatTheSameCyclesEarnWhileWatched)
{
    constexpr double HOUR = 3600;
    const ChainCase& chain = GetParam();
    ChainWorkshop watching(chain);
    const double watched = watching.Watched(HOUR, chain.SpeedBoostSeconds);
    // Must be fatal, since the ratios below divide by this amount.
    ASSERT_GT(watched, 0);

    // Each way of passing the hour gets a new workshop, so no stock or money carries over from
    // another.
    const double away = ChainWorkshop(chain).Away(HOUR, chain.SpeedBoostSeconds, false);
    // A factory that is fed loses one step per cycle while it fetches; the catch-up loses no time.
    EXPECT_NEAR(away / watched, 1, 0.1) << away << " away against " << watched << " watched";
    // Boosters stand still in a time warp.
    if (chain.SpeedBoostSeconds == 0) {
        const double warped = ChainWorkshop(chain).Away(HOUR, 0, true);
        EXPECT_NEAR(warped / watched, 1, 0.1) << warped << " in a time warp against " << watched << " watched";
    }
}

// The booster case gives 1800 of the 3600 seconds, so the speed changes in the middle. In the case
// with the full store, 5000 wood let the club run faster than its supplier alone would allow.
INSTANTIATE_TEST_SUITE_P(
    CatchUp, AwayAsWatched,
    testing::Values(ChainCase{"a plain chain", {{"Wood", 3, 1}, {"Club", 2, 1}}},
                    ChainCase{"a middle that sells nothing",
                              {{"Wood", 2, 0}, {"Gold Ore", 2, 0}, {"Copper Ingots", 2, 0}, {"Sword", 2, 2}}},
                    ChainCase{"a product that feeds a consumer that sells nothing and one that sells",
                              {{"Wood", 2, 0}, {"Club", 3, 0}, {"Arrows", 4, 2}}},
                    ChainCase{"a booster that ends halfway",
                              {{"Wood", 2, 0}, {"Gold Ore", 2, 0}, {"Copper Ingots", 2, 0}, {"Sword", 2, 2}},
                              0,
                              1800},
                    ChainCase{"a supplier that starts with a full store", {{"Wood", 1, 1}, {"Club", 4, 2}}, 5000},
                    ChainCase{"a supplier that sells what a consumer short of its other input leaves",
                              {{"Wood", 3, 2}, {"Gold Ore", 1, 0}, {"Copper Ingots", 1, 0}, {"Sword", 4, 1}}}),
    [](const testing::TestParamInfo<ChainCase>& info) { return std::to_string(info.index); });

class WatchedAsSettled : public testing::TestWithParam<ChainCase> {};

TEST_P(WatchedAsSettled, EarnsTheIncomeThatTheBoardShows)
{
    constexpr double FRAME = 1.0 / 60;
    const ChainCase& chain = GetParam();
    ChainWorkshop watching(chain);
    // Until the stocks of the start are spent, and then frame by frame as the running game steps it.
    watching.Watched(300, 0);
    // Read before the measurement, so it is a forecast from the setup and not fitted to the
    // result.
    const double settled = SettledVendorRevenuePerMinute(watching.model.Factories);
    const double before = watching.model.Money;
    // Frames of 1/60 second matter here. A fed factory loses a step per cycle, and half a second
    // out of a cycle of 10 would already use up the 5 percent allowed below.
    for (int frame = 0; frame < 600 / FRAME; ++frame)
        watching.model.Update(static_cast<float>(FRAME));
    // The 600 seconds are ten minutes, so this is money per minute like the settled value.
    const double watched = (watching.model.Money - before) / 10;

    std::cout << chain.What << ": " << watched << " a minute watched, " << settled << " settled\n";
    EXPECT_NEAR(watched, settled, 0.05 * settled);
}

// The last case fills in the stock and the booster time only to reach the final flag, which
// selects the shipped factory list.
INSTANTIATE_TEST_SUITE_P(
    Production, WatchedAsSettled,
    testing::Values(ChainCase{"a plain chain", {{"Wood", 3, 1}, {"Club", 2, 1}}},
                    ChainCase{"a product that feeds a consumer that sells nothing and one that sells",
                              {{"Wood", 2, 0}, {"Club", 3, 0}, {"Arrows", 4, 2}}},
                    ChainCase{"a consumer of large batches of two inputs beside consumers of small batches",
                              {{"Wood", 3, 1},
                               {"Club", 1, 5},
                               {"Arrows", 5, 10},
                               {"Gold Ore", 1, 0},
                               {"Copper Ingots", 5, 0},
                               {"Sword", 10, 3},
                               {"Statue", 2, 20}}},
                    ChainCase{"the same of the shipped products, where the shields wait for both wood and leather",
                              {{"Wood", 3, 1},
                               {"Club", 1, 5},
                               {"Arrows", 5, 10},
                               {"Rawhide", 1, 0},
                               {"Leather", 5, 0},
                               {"Wooden Shield", 10, 3}},
                              0,
                              0,
                              true}),
    [](const testing::TestParamInfo<ChainCase>& info) { return std::to_string(info.index); });

} // namespace
} // namespace wrenfall
