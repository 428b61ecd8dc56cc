/*
 * Checks bulk buying, automatic building, research and expeditions. Apart from two pure price
 * tables, each case starts the fixture's small workshop, arranges it for free, lets time pass and
 * reads the result from the model. Many expected numbers follow from the prices, amounts and
 * durations in SmallFactoryList, so changing that list changes them.
 */
#include "model/MultiBuyHelper.h"
#include "model/WorkshopFixture.h"

namespace wrenfall {
namespace {

using MultiBuyHelper::BuyMode;
using testing::ElementsAre;

TEST(MultiBuy, PricesEachLevelAsAWholeNumber)
{
    // The levels cost 10, 11, 11, 12, 13, 14, 15, 16, 17 and 18.
    for (const auto& [mode, money, amount, price] : {std::tuple{BuyMode::Max, 21, 2, 21},
                                                     {BuyMode::Max, 31, 2, 21},
                                                     {BuyMode::Max, 9, 1, 10},
                                                     {BuyMode::Ten, 0, 10, 137}}) {
        // Each price is rounded on its own: 10.7 becomes 11 and 11.449 becomes 11. With 31 the
        // third level would need 32, so two are bought. With 9 one level is still offered, and Ten
        // ignores the money.
        const auto purchase = MultiBuyHelper::AmountAndPriceForBuyMode(mode, 10, 1.07, 0, money);
        EXPECT_EQ(purchase.Amount, amount) << money;
        EXPECT_EQ(purchase.Price, price) << money;
    }
    // A free level or endless money sets no natural limit to the count, yet the price must stay
    // zero and finite.
    EXPECT_EQ(MultiBuyHelper::CalcMaxUpgrade(0, 1.07, 0, 5).Price, 0);
    EXPECT_TRUE(std::isfinite(MultiBuyHelper::CalcMaxUpgrade(10, 1.07, 0, HUGE_VAL).Price));
}

using AutoBuild = WorkshopFixture;

TEST_F(AutoBuild, BuysTheCheapestFactoryUpToItsTargetAtTheProductionSpeed)
{
    Start();
    AutoBuildManager& builder = model.AutoBuildManager;
    Build("Club", 1).SetAutoBuild(2);
    Factory("Arrows").SetAutoBuild(1); // not researched
    Build("Wood", 1);
    Pass(3);
    EXPECT_EQ(builder.NextBuild, &Factory("Club"));
    EXPECT_TRUE(builder.NotEnoughMoney);

    model.Money = 1000;
    // Wood's next level costs 11 against 55 for the Club, so Wood becomes the new choice.
    Factory("Wood").SetAutoBuild(4);
    Boost(SPEED_BONUS, 0);
    Pass(2.5);
    EXPECT_EQ(model.Money, 1000) << "a new choice restarts the timer";
    Pass(0.5);
    EXPECT_EQ(model.Money, 1000 - 11 - 11 - 12);
    ASSERT_EQ(builder.LastExecutedBuilds.size(), 1u);
    EXPECT_EQ(builder.LastExecutedBuilds[0].Levels, 3);

    builder.Pause = true;
    Pass(10);
    EXPECT_EQ(Factory("Club").Level(), 1);
    builder.Pause = false;
    Pass(10);
    EXPECT_EQ(Factory("Club").Level(), 2);
    EXPECT_EQ(builder.NextBuild, nullptr);
}

using Research = WorkshopFixture;

TEST(ResearchPoints, CostTwentyThenFiftyAndThenFifteenPercentMore)
{
    for (const auto& [owned, price] :
         {std::pair{-1, 20.0}, {0, 20}, {1, 50}, {2, 57.49999999999999}, {3, 66.12499999999999}}) {
        EXPECT_EQ(ResearchManager::GetResearchPointPrice(owned), price) << owned;
    }
}

TEST_F(Research, FlowsAlongTheListAndRevealsWhatFollows)
{
    Start();
    Pass(100);
    EXPECT_EQ(model.ResearchManager.CurrentResearch(), nullptr) << "there is no scientist";
    EXPECT_THAT(Levels(), ElementsAre(0, 0, 0, -2, -2, -1, -3, -2));

    model.ResearchManager.BuyResearchPoint(10, 0);
    Factory("Arrows").Minimize(true);
    // Ten points a second for 2.5 seconds give 25: the Club takes 20, the minimized Arrows are
    // skipped, and the other 5 reach Gold Ore in the same update.
    model.Update(2.5);
    EXPECT_TRUE(Factory("Club").IsResearched());
    EXPECT_EQ(model.ResearchManager.CurrentResearchName(), "Gold Ore");
    EXPECT_EQ(Factory("Gold Ore").ResearchPointsInvested(), 5);

    // Of 90 points Gold Ore takes its missing 35 and Copper Ingots 50, leaving 5 for the Sword.
    model.Update(9);
    EXPECT_EQ(model.ResearchManager.CurrentResearchName(), "Sword");
    EXPECT_THAT(Levels(), ElementsAre(0, 0, 0, 0, 0, 0, -3, 0)) << "an ingot reveals the next ores";

    model.BigUpdate(1e6, false);
    EXPECT_TRUE(Factory("Tin").IsResearched());
    EXPECT_FALSE(Factory("Arrows").IsResearched() || Factory("Statue").IsResearched());

    // Added to the points already owned this would overflow an int; the count stops at INT_MAX /
    // 1000.
    model.ResearchManager.BuyResearchPoint(INT_MAX, 0);
    EXPECT_EQ(model.ResearchManager.ResearchPoints, 2'147'483);
}

class Expeditions : public WorkshopFixture {
protected:
    ExpeditionModel& Send(const QString& record)
    {
        // Start resets the workshop, so factories have to be built after Send, and built anew if
        // it is called again.
        Start();
        model.ReplaceExpeditionRecords({FromJsonText<ExpeditionData>(record)});
        return model.Expeditions.front();
    }
};

TEST_F(Expeditions, TakeOnlyWhatAFactoryCanSpare)
{
    ExpeditionModel& expedition = Send(uR"({"OriginalNeeds": {"Wood": 100}, "RemainingNeeds": {"Wood": 100}})"_s);
    FactoryModel& wood = Build("Wood", 1);
    wood.SetProductionDisabled(true);
    Build("Club", 5);
    wood.SetAmountInStorage(60);
    Pass(10);
    // Of 60, the clubs take 10 and the expedition 30, which leaves 20; the need falls from 100 to
    // 70 by the same 30.
    EXPECT_EQ(wood.AmountInStorage(), 20) << "the clubs took 10, and need 10 a cycle";
    EXPECT_EQ(expedition.Data()->RemainingNeeds.At(u"Wood"_s), 70);

    wood.SetAmountInStorage(500);
    expedition.SetPaused(true);
    Pass(20);
    EXPECT_EQ(expedition.CurrentRank(), 0);
    expedition.SetPaused(false);
    Pass(10);
    EXPECT_EQ(expedition.CurrentRank(), 1);
    EXPECT_EQ(expedition.Data()->RemainingNeeds.At(u"Wood"_s), 283);
    EXPECT_FALSE(model.Expeditions[1].DoesExist());
}

TEST_F(Expeditions, EarnOneFavorUnlessFavorsAreHidden)
{
    const QString alwaysMet = uR"({"OriginalNeeds": {"Wood": 0}})"_s;
    Send(alwaysMet);
    Pass(5);
    EXPECT_EQ(model.Score.Favors, 1);

    world.HidesFavors = true;
    EXPECT_FALSE(Send(alwaysMet).DoesExist());
    // From here the expedition reaches a rank again, as the second tracked event shows, but no
    // favor is paid.
    model.Score.SetLevel(6);
    Pass(5);
    EXPECT_EQ(model.Score.Favors, 1);
    EXPECT_EQ(world.Tracked.count(u"FavorMissionRankReached"_s), 2);
}

} // namespace
} // namespace wrenfall
