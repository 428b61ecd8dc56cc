/*
 * Runs a workshop model from the fixture and checks how its Score turns money, statistics,
 * blueprints and event medals into points, levels and bonuses. A test first gets the model going,
 * mostly through Start, then changes its inputs and reads the score back. Update(0) lets the model
 * take in a change without any time passing. An event has a Score of its own, but the medals won
 * there are recorded in the Score of the core workshop.
 */
#include "model/WorkshopFixture.h"

namespace wrenfall {
namespace {

using testing::ElementsAre;

class Scores : public WorkshopFixture {
protected:
    /// Hands the player a blueprint, as a meta answer would.
    BlueprintTemplate& Give(const char* product, double revenue, int level = 1)
    {
        // The world keeps the shared pointer, so the returned reference stays usable after later
        // blueprints are added.
        const auto blueprint = std::make_shared<BlueprintTemplate>(
            BlueprintTemplate{.Name = ToText(product), .UpgradeLevel = level, .StageBaseRevenue = revenue});
        // The count before insertion serves as the key: 0, then 1, and so on. That is unique as
        // long as a test removes no blueprint.
        world.Blueprints[ToText(world.Blueprints.Count())] = blueprint;
        // The version rises before the event is raised, so a listener already sees the new number.
        // The update then lets callers check the outcome at once.
        ++world.Version;
        world.BlueprintsUpdated.Raise(&world.Blueprints);
        model.Update(0);
        return *blueprint;
    }

    // Refers to the score inside the fixture's model, not to a copy, so changes made by the model
    // show up here.
    Score& score = model.Score;
};

TEST_F(Scores, AResetBanksItsPointsOrRaisesTheLevelByOne)
{
    Start();
    // Each row starts at level 1, where 4 points are needed. Money of 99 adds nothing, while 100
    // adds 2: one point becomes 3, which is banked, and two become 4, which raises the level and
    // uses up the points. The 1e200 row shows that a huge surplus still buys a single level and is
    // not carried over. Writing 99.0 makes the money column a double for all rows.
    for (const auto& [points, money, levelAfter, pointsAfter] :
         {std::tuple{1, 99.0, 1, 1}, {1, 100, 1, 3}, {2, 100, 2, 0}, {0, 1e200, 2, 0}}) {
        score.SetLevel(1);
        score.Points = points;
        score.UpdateMoney(money);
        EXPECT_EQ(score.ExecuteReset(), levelAfter) << money;
        EXPECT_EQ(score.Points, pointsAfter) << money;
    }
    EXPECT_EQ(score.PointsOnReset(), 110);

    // The level reached by IncreasedLevel is remembered, so after the update it is back at 2
    // although SetLevel put in a lower one.
    score.IncreasedLevel(2);
    score.SetLevel(1);
    model.Update(0);
    EXPECT_EQ(score.Level(), 2) << "older data does not undo a level-up";
}

TEST_F(Scores, AnEventMeasuresPointsByItsSoftCap)
{
    Start();
    const auto event = StartEvent({.LevelSoftCap = 10});
    Score& capped = event->Score;
    capped.SetLevel(15);
    capped.UpdateMoney(1e12);
    // The level itself is 15, but the soft cap of 10 is what the point formulas use. Required
    // experience is that level plus 3, so 13 here and 18 for the core workshop below.
    EXPECT_EQ(capped.FameLevel(), 10);
    EXPECT_EQ(capped.RequiredExperience(), 13);
    // 1e12 has the exponent 12, and counting starts at the capped level: 12 - 10 + 1 = 3 points.
    // The next one is due at the next power of ten, 1e13.
    EXPECT_EQ(capped.PointsFromMoney, 12 - 10 + 1);
    EXPECT_EQ(capped.GetMoneyForNextMoneyFamePoint(), 1e13);

    score.SetLevel(15);
    score.UpdateMoney(1e12);
    EXPECT_EQ(score.RequiredExperience(), 18) << "the core workshop has no cap";
    // Uncapped, level 15 earns its first point only at 1e15, so 1e12 is worth nothing yet.
    EXPECT_EQ(score.PointsFromMoney, 0);
    EXPECT_EQ(score.GetMoneyForNextMoneyFamePoint(), 1e15);
}

TEST_F(Scores, TheStatisticsKeepTheirCapAndTheirOrderThroughASave)
{
    Start();
    using enum ScoreType;
    score.SetScore(NumScientistsBought, 3'000'000);
    score.SetScore(SecondsToIronAge, -5);
    score.Achievements.MaxMoneyBase10 = 300;
    score.Achievements.SetEventMedals(u"Frost1"_s, 3);
    // A poorer medal for the same event does not replace the better one, so the 3 set before
    // remains.
    score.Achievements.SetEventMedals(u"Frost1"_s, 2);
    score.Points = 5'000'000;
    // Large values are cut to an upper limit when read, with a lower limit of 250 for
    // MaxMoneyBase10. Negative values pass unchanged.
    EXPECT_EQ(score.GetScore(NumScientistsBought), 2'147'483);
    EXPECT_EQ(score.GetScore(SecondsToIronAge), -5);
    EXPECT_EQ(score.GetScore(MaxMoneyBase10), 250);
    EXPECT_EQ(score.GetScore(EventMedals), 3);
    EXPECT_EQ(score.Points, 2'147'483);
    EXPECT_FALSE(score.Achievements.ContainsKey(SecondsToFirstMillion));
    EXPECT_TRUE(score.Achievements.ContainsKey(EventMedals));

    // Statistics that were never set, such as SecondsToFirstMillion, are written too, and the
    // order is fixed rather than that of the calls above.
    const Json saved = ToJson(score.Achievements);
    EXPECT_EQ(ToJsonText(FromJson<AchievementsValues>(saved)), JsonText(saved));
    QStringList keys;
    for (const auto& member : saved.items())
        keys << QString::fromStdString(member.key());
    EXPECT_EQ(keys.join(u' '),
              "EventMedals Level MaxMoneyBase10 NumVendorsBought NumScientistsBought Persistency "
              "SecondsToFirstMillion SecondsToFirstTrillion SecondsToFirstQuintillion "
              "SecondsToCopperAge SecondsToBronzeAge SecondsToIronAge");
    EXPECT_EQ(saved["MaxMoneyBase10"], 300) << "the cap applies to reading only";
}

TEST_F(Scores, BestTimesCountFromTheLastReset)
{
    Start();
    // Fractions of a second are dropped, so 50.5 counts as 50. The slower 70 leaves the record
    // alone and the faster 20 replaces it.
    for (const auto& [seconds, best] : {std::pair{50.5, 50}, {70, 50}, {20, 20}}) {
        score.SecondsSinceLastReset = seconds;
        score.UpdateMoney(1e6);
        score.UnlockProduct(u"Copper Ingots"_s);
        EXPECT_EQ(score.GetScore(ScoreType::SecondsToFirstMillion), best);
        EXPECT_EQ(score.GetScore(ScoreType::SecondsToCopperAge), best);
    }
    // A milestone not reached yet reads as -1, which cannot be mistaken for a time.
    EXPECT_EQ(score.GetScore(ScoreType::SecondsToFirstTrillion), -1);
}

TEST_F(Scores, AnAbsenceOfManyDaysCountsAsOneDayPlayed)
{
    Start();
    // Both calls cover the same absence. It ends within day 5, counted from zero, so 6 is the next
    // day that can count, while Persistency reaches just 2 instead of growing by each day missed.
    score.NewSession(5.5 * 86400);
    model.BigUpdate(5.5 * 86400, false);
    EXPECT_EQ(score.Achievements.Persistency, 2);
    EXPECT_EQ(score.NextUniqueDay, 6);
    EXPECT_EQ(Multiplier(BonusEffects::Vendor_Revenue), 1.25);
    EXPECT_EQ(world.Tracked.count(u"DaysPlayed2"_s), 1);
}

TEST_F(Scores, TheBestBlueprintSetsThePriceAndACompleteSetScoresMore)
{
    Start();
    const BlueprintTemplate& weak = Give("Wood", 10);
    const BlueprintTemplate& strong = Give("Wood", 500);
    // A blueprint for a product without a factory must not disturb the choice for Wood, even with
    // the highest revenue.
    Give("Unknown", 1000);
    EXPECT_TRUE(strong.InWorkshop && !weak.InWorkshop);
    EXPECT_EQ(Factory("Wood").BaseProductPrice(), 500);
    EXPECT_EQ(score.GetSetScore(u"Wood"_s), 1000);

    // At level 0 the blueprint is owned but still locked, which leaves the set incomplete until
    // the factory is built.
    Give("Club", 500, 0);
    EXPECT_TRUE(score.IsIncompleteSet(ScoreType::WoodSet));
    Build("Club", 1); // unlocks its blueprint
    EXPECT_EQ(score.SetMinScoreBlueprints.At(u"Wood"_s)->Name, "Club");
    EXPECT_EQ(score.GetSetScore(u"Total"_s), 1100);
    // The completed set counts double, 2 * 1100 = 2200, and the income multiplier below is that
    // score divided by 1000.
    EXPECT_EQ(score.GetSetScore(u"Wood"_s), 2200);
    EXPECT_DOUBLE_EQ(Multiplier(BonusEffects::Income), 2.2);
}

TEST_F(Scores, ABlueprintUncoversItsOptionalFactory)
{
    Start();
    EXPECT_EQ(Factory("Statue").Level(), FactoryModel::LEVEL_NEEDS_BLUEPRINT);
    // The update inside Give is enough to lift the factory to LEVEL_VISIBLE; nothing has to be
    // built first.
    Give("Statue", 100);
    EXPECT_EQ(Factory("Statue").Level(), FactoryModel::LEVEL_VISIBLE);
}

TEST_F(Scores, AnEventsGoalsEarnMedalsForTheCoreWorkshop)
{
    Start();
    const auto event = StartEvent({.MedalsName = u"Frost2"_s,
                                   .TokenName = u"Token"_s,
                                   .GoalType = u"CraftProduct"_s,
                                   .GoldGoal = u"Sword"_s,
                                   .SilverGoal = u"Club"_s,
                                   .BronzeGoal = u"Wood"_s});
    // Two factories at level 1 meet the bronze and silver goals but not the gold one. The best
    // goal met counts, so a single reward of grade 2 is announced.
    event->GetFactory(0).SetLevel(1);
    event->GetFactory(1).SetLevel(1);
    event->Update(0);
    // Taking the reward out leaves a null string behind, so a second announcement of the same
    // medal by the next update would be seen.
    EXPECT_EQ(std::exchange(score.UnclaimedEventReward, {}), "Frost2|Token|2");
    EXPECT_EQ(Multiplier(BonusEffects::Income), 1.2);
    event->Update(0);
    EXPECT_TRUE(score.UnclaimedEventReward.isNull());

    score.Achievements.SetEventMedals(u"Frost1"_s, 3);
    score.Achievements.SetEventMedals(u"Frost3"_s, 1);
    // Frost1, Frost2 and Frost3 are gathered into one entry named Frost, without the trailing
    // number.
    score.Achievements.ManageEventsList();
    const auto frost = std::ranges::find(score.Achievements.ActiveEvents, u"Frost"_s, &DrelEvent::Name);
    // Has to stop the test on failure, because the next line dereferences the iterator.
    ASSERT_NE(frost, score.Achievements.ActiveEvents.end());
    EXPECT_EQ(ToJsonText(frost->Medals), R"({"bronze":3,"silver":2,"golden":1})");
}

TEST_F(Scores, LeaderboardsHearOfStatisticsOnceConnected)
{
    struct Boards : WorkshopLeaderboards {
        QStringList Reports;
        bool IsSignedIn() const override { return true; }
        // A null id means that a statistic has no leaderboard, so only the level and the vendors
        // can show up in Reports.
        QString LeaderboardIdForScore(ScoreType type) const override
        {
            return type == ScoreType::Level || type == ScoreType::NumVendorsBought ? ToText(type) : QString();
        }
        void ReportScore(int value, const QString& id, std::function<void(bool)>) override
        {
            Reports += Format(u"{0} {1}", id, value);
        }
    } boards;
    // Start is not used here: the model is given the boards first and its factories are loaded
    // afterwards.
    model.SetSurroundings({.Owner = world, .Leaderboards = boards});
    world.Core = &model;
    model.LoadFactories(true, CORE_GAME, SmallFactoryList());

    model.HireVendor(2);
    score.Resubmit();
    model.HireVendor(1);
    score.SetLevel(4);
    score.SubmitLevelScore();
    // Reports carry the running total, not the number just hired: 2, then 2 + 1 = 3. The list must
    // match exactly, so the total of 2 may appear only once although both HireVendor and Resubmit
    // come before the second hiring.
    EXPECT_THAT(boards.Reports, ElementsAre("NumVendorsBought 2", "NumVendorsBought 3", "Level 4"));
}

} // namespace
} // namespace wrenfall
