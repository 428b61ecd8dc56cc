/*
 * Plays the game through its model as a player would, from the tutorial over two resets to the
 * third level, and checks a few rules of progress and tracking beside it. The helpers earn money
 * by letting time pass and selling stock, then buy with it. State carries on from line to line
 * within a playthrough, so moving a purchase changes all that follows.
 */
#include "engine/io/Assets.h"
#include "engine/time/Clock.h"
#include "model/MultiBuyHelper.h"
#include "model/WorkshopFixture.h"
#include "model/surroundings/FirstAdWatch.h"

namespace wrenfall {
namespace {

using testing::ElementsAre;

/// Plays as a player would: nothing is bought before it has been earned.
class Playthrough : public WorkshopFixture {
protected:
    void Earn(double money)
    {
        // Gives up after 2000 rounds, which is 20,000 seconds of play, so that a broken economy
        // fails the test instead of hanging it.
        for (int round = 0; round < 2000 && !model.HasEnoughMoney(money); ++round) {
            Pass(10);
            // Sells only what exceeds a full cycle of the consumers, because selling all of it
            // would starve the factories that are fed. The lower bound of zero covers a stock
            // below that need.
            for (FactoryModel& factory : model.Factories)
                factory.Sell(std::max(0.0, factory.AmountInStorage() - factory.ProductsNeededForFullProductionCycle));
        }
        // A fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(model.HasEnoughMoney(money));
    }

    void Buy(const char* product, int levels = 1)
    {
        FactoryModel& factory = Factory(product);
        ASSERT_TRUE(factory.IsResearched()) << product;
        // The price is that of all the levels together, counted from the present level. Upgrade is
        // given the same amount that was earned for it.
        const double price = MultiBuyHelper::CalcPrice(levels, factory.Template.ConstructionPrice,
                                                       factory.CostIncreaseFactor(), factory.Level());
        Earn(price);
        factory.Upgrade(levels, price);
    }

    Step CurrentStep()
    {
        // A step of no length lets the tutorial notice what has happened without any production.
        model.Update(0);
        return model.FTUEManager.CurrentStep;
    }
};

TEST_F(Playthrough, FromTheTutorialToTheThirdLevel)
{
    Load(true);
    EXPECT_EQ(model.Money, 10);
    EXPECT_THAT(Levels(), ElementsAre(1, -2, -2, -2, -2, -2, -3, -2));
    EXPECT_EQ(CurrentStep(), Step::Speedup);

    world.PlayerOptions.SpeedUp();
    EXPECT_EQ(CurrentStep(), Step::SellStorage);
    world.PlayerOptions.Sell();
    EXPECT_EQ(CurrentStep(), Step::Upgrade);
    Buy("Wood", 3);
    EXPECT_EQ(CurrentStep(), Step::BuyClub);
    // Level 0 marks a product that is researched but not built, as the purchase of the club below
    // shows. The negative levels cannot be bought yet.
    EXPECT_THAT(Levels(), ElementsAre(4, 0, 0, 0, -2, -2, -3, -2));
    Factory("Wood").SetPosition(0, Factory("Wood").Data.YPos); // the board places it
    Buy("Club");
    EXPECT_EQ(CurrentStep(), Step::DragUnits);
    Factory("Club").SetPosition(3, Factory("Club").Data.YPos);
    EXPECT_EQ(CurrentStep(), Step::BuyArrows);
    Buy("Arrows");
    EXPECT_EQ(CurrentStep(), Step::LevelUp);
    Earn(10'000);
    EXPECT_EQ(CurrentStep(), Step::Part1Completed);

    // The reset is followed by a fresh load, as in a new run. The player level is kept and doubles
    // the income.
    model.DoLocalReset(false);
    Load(false);
    EXPECT_EQ(model.Score.Level(), 2);
    EXPECT_EQ(model.Money, 20);
    EXPECT_EQ(Multiplier(BonusEffects::Income), 2);
    EXPECT_EQ(CurrentStep(), Step::ResearchUnlocked);
    EXPECT_THAT(world.Tracked, testing::IsSupersetOf({u"FTUE_DragUnits"_s, u"LevelReset"_s, u"game_progress 1"_s}));

    Buy("Wood");
    Buy("Wood", 4);
    Earn(50);
    model.ResearchManager.BuyResearchPoint(1, model.ResearchManager.NextResearchPointPrice());
    // Time for the research comes before the purchases, because Buy insists on a researched
    // product.
    Pass(100);
    Buy("Gold Ore", 2);
    Buy("Copper Ingots");
    Buy("Sword");

    Earn(4000);
    const double beforeHiring = model.Money;
    model.HireVendor(2);
    // The second vendor costs three times as much as the first, and the 4000 earned above are just
    // enough for both.
    EXPECT_EQ(model.Money, beforeHiring - 1000 - 3000);
    Factory("Sword").IncreaseVendors(1);
    Factory("Wood").SetAutoBuild(8);
    model.ReplaceExpeditionRecords(
        {FromJsonText<ExpeditionData>(uR"({"OriginalNeeds": {"Wood": 200}, "RemainingNeeds": {"Wood": 200}})"_s)});
    QStringList swordInputs;
    const Subscription watching = model.Transporter.SetTransportStartedCallback(
        [&](const IResourceSource* source, const IResourceTarget* target, const ResourceTemplate&, double) {
            // A transport may have no source, so that is checked before the source is used. Each
            // input is noted once, however often it is fetched.
            if (source && target == &Factory("Sword") && !swordInputs.contains(source->TransportIdentifier()))
                swordInputs += source->TransportIdentifier();
        });
    Pass(300);
    EXPECT_THAT(swordInputs, testing::UnorderedElementsAre("Wood", "Copper Ingots"));
    EXPECT_EQ(Factory("Wood").Level(), 8);
    EXPECT_EQ(model.Score.PointsFromMissions, 1);
    EXPECT_GT(model.Money, 1e5) << "the vendor sells swords";

    model.DoLocalReset(true);
    Load(false);
    EXPECT_EQ(model.Score.Level(), 3);
    // The vendor placed at the sword factory is free again after the reset.
    EXPECT_EQ(model.AvailableVendors, 2);
    EXPECT_EQ(model.BonusManager.GetRemainingBonusTime(RESEARCH_BONUS), 900);
    EXPECT_EQ(Multiplier(BonusEffects::Click_Output), 2);

    // Even a very long absence must not unlock a product that waits for a blueprint.
    model.BigUpdate(1e6, false);
    EXPECT_EQ(Factory("Statue").Level(), FactoryModel::LEVEL_NEEDS_BLUEPRINT) << "it has no blueprint";
    EXPECT_FALSE(Factory("Statue").IsResearched());
}

TEST_F(Playthrough, LevelsAndAgePassTheTutorial)
{
    Load(true);
    // Forgets what loading has tracked, so that the check below sees only the effect of the age.
    world.Tracked.clear();
    // An old save passes the first part of the tutorial silently, without reporting steps that
    // were not played.
    model.Score.SecondsAfterFirstStart = 366 * 86400;
    EXPECT_EQ(CurrentStep(), Step::Part1Completed);
    EXPECT_THAT(world.Tracked, testing::IsEmpty());

    model.Score.SetLevel(6);
    EXPECT_EQ(CurrentStep(), Step::ExpeditionsUnlocked);
    model.Score.SetLevel(7);
    EXPECT_EQ(CurrentStep(), Step::Completed);
    EXPECT_THAT(world.Tracked, testing::Contains(u"game_progress 2"_s));
}

TEST_F(Playthrough, APennilessPlayerCanAlwaysBuildTheFirstFactory)
{
    Start();
    model.Money = 19.5;
    model.Update(0);
    // The missing 0.5 is given to the player and also shown as a gain.
    EXPECT_EQ(model.Money, 20);
    EXPECT_EQ(world.MoneyShown, 0.5);
}

TEST_F(Playthrough, ProgressIsTrackedByLevelAndThenByLoreRate)
{
    Start();
    // The level is reported up to 11 while the rate is still 10. Otherwise the rate counts,
    // rounded up to the next ten, so 21 becomes 30.
    for (const auto& [level, rate, screen] : {std::tuple{11, 10, "Level_11"},
                                              {12, 10, "ConversionRate_10"},
                                              {3, 20, "ConversionRate_20"},
                                              {3, 21, "ConversionRate_30"}}) {
        model.Score.SetLevel(level);
        world.PointsToLore = rate;
        model.TrackProgress();
        EXPECT_EQ(world.Tracked.last(), Format(u"screen {0}", screen));
    }
}

TEST_F(Playthrough, TheFirstAdIsTrackedOnceAndNotInARunThatAsksForConsent)
{
    struct Watch : FirstAdWatch {
        bool HasAnswer = false;
        bool IsReady = false;
        bool IsGameRunning() const override { return true; }
        bool HasConsentAnswer() const override { return HasAnswer; }
        bool IsRewardedAdReady(const QString&) const override { return IsReady; }
    };
    ManualClock clock;
    surroundings.Clock = &clock;
    for (const bool hasAnswer : {false, true}) {
        Watch watch;
        watch.HasAnswer = hasAnswer;
        surroundings.FirstAd = &watch;
        Start();
        clock.Advance(4);
        // The answer now exists in both runs, but the first one started without it and must stay
        // untracked.
        watch.HasAnswer = watch.IsReady = true;
        Pass(1);
        // The clock runs on between the runs, from 4 to 8 seconds, so the 4 in the second run is
        // measured from its own start.
        EXPECT_EQ(world.Tracked.count(u"first ad after 4"_s), hasAnswer ? 1 : 0);
    }
}

TEST(ShippedFactoryLists, AreUsable)
{
    QStringList lists = Assets::List(u"data/Events/"_s);
    // Without any lists the loop would pass with hardly anything checked.
    ASSERT_FALSE(lists.isEmpty());
    for (const QString& path : lists << u"data/Factories.json"_s)
        EXPECT_NO_THROW(CheckFactoryTemplates(ParseFactoryTemplates(*Assets::Read(path)), {})) << qPrintable(path);
}

} // namespace
} // namespace wrenfall
