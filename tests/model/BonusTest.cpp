/*
 * Checks how achievements, premium levels, promotions, friend rewards and boosters become the
 * multipliers that the model uses. Scores and boosters go into the bonus manager directly, while
 * the scripted world supplies levels, rewards and promotions. Some of these take effect only after
 * a notification or some passing time, so the tests trigger that before they read a multiplier.
 */
#include "model/WorkshopFixture.h"

namespace wrenfall {
namespace {

using enum BonusEffects;
using Bonuses = WorkshopFixture;

TEST_F(Bonuses, EveryAchievementHasOneAmountMoreThanRisingRequirements)
{
    Start();
    const auto& achievements = model.BonusManager.AchievementTemplates();
    EXPECT_EQ(achievements.size(), 6u + 33u);
    for (const auto& [type, achievement] : achievements) {
        SCOPED_TRACE(qPrintable(achievement->BonusName()));
        const auto& needs = achievement->RequirementLookup;
        // Rank 0 has an amount too, hence one more than there are requirements. Level is the
        // exception with a fixed table of 61.
        EXPECT_EQ(achievement->EffectAmountLookup.size(), type == ScoreType::Level ? 61 : needs.size() + 1);
        EXPECT_TRUE(std::ranges::is_sorted(needs) && std::ranges::is_sorted(achievement->EffectAmountLookup));
    }
}

TEST_F(Bonuses, ScoresBecomeRanksAndMultipliers)
{
    Start();
    using enum ScoreType;
    for (const auto& [type, score, rank, multiplier] : {
             std::tuple{Level, 7, 7, 64.0},
             {Level, 100, 100, 2.048e19},
             {NumVendorsBought, 70, 7, 4 * 2.75},
             {NumScientistsBought, 1900, 42, 20},
             {Persistency, 1, 0, 1},
             {Persistency, 180, 36, 19},
             {MaxMoneyBase10, 41, 12, 2.5 * 0.4f},
             {WoodSet, 95, 0, 1},
             {WoodSet, 96, 1, 1.2},
             {WoodSet, 12'742'274, 20, 5},
             {WoodSet, 12'742'275, 21, 5.2},
             {HammerSet, 217, 2, 1.04},
             {TotalBlueprintScore, 2520, 4, 1.4},
             {MilitaryGearSet, INT_MAX, 25, 251},
         }) {
        SCOPED_TRACE(qPrintable(Format(u"{0} {1}", type, score)));
        model.BonusManager.OnAchievementUnlocked(type, score);
        EXPECT_EQ(model.BonusManager.FindAchievementTemplate(type)->CurrentRank(), rank);
        // WoodSet adds 0.2 per rank: rank 20 gives 5 and rank 21 gives 5.2, and a score one short
        // of the limit stays at 20. The comparison is nearly exact, so the expected 0.4f has to be
        // a float; the double 0.4 would already differ in the eighth digit.
        EXPECT_DOUBLE_EQ(Multiplier(model.BonusManager.GetBonusEffects(type)), multiplier);
        // Takes the score back, because several types raise the same effect and would otherwise
        // multiply into the next row.
        model.BonusManager.OnAchievementUnlocked(type, -1);
    }
}

TEST_F(Bonuses, ADeactivatedSetGivesNothing)
{
    world.SetAsideTags = {u"Wood"_s};
    Start();
    // The score is far above the 96 that gives the first rank, so only the tag set aside can keep
    // the multiplier at 1.
    model.BonusManager.OnAchievementUnlocked(ScoreType::WoodSet, 1000);
    EXPECT_EQ(Multiplier(Income), 1);
}

TEST_F(Bonuses, AnEventHasItsOwnBaseValuesAndLevelCap)
{
    world.PremiumLevels[u"PersistentIncome"_s] = 5;
    for (const auto& [settings, income] : {std::pair{EventSettings{.LevelSoftCap = 3}, 4.0},
                                           {EventSettings{}, 2.048e19},
                                           {EventSettings{.ResetsEnabled = false}, 1}}) {
        const auto event = StartEvent(settings);
        event->BonusManager.OnNewPremiumInventory();
        event->BonusManager.OnAchievementUnlocked(ScoreType::Level, 90);
        event->BonusManager.OnAchievementUnlocked(ScoreType::NumVendorsBought, 70);
        // With the cap at 3, level 90 counts as level 3, and two doublings make 4. The premium
        // level set above does not reach the event.
        EXPECT_EQ(event->BonusManager.GetMultiplier(Income), income);
        EXPECT_EQ(event->BonusManager.GetMultiplier(Vendor_Capacity), 10);
    }
}

TEST_F(Bonuses, UpgradesPromotionsAndFriendsMultiply)
{
    Start();
    world.PremiumLevels = {{u"PersistentIncome"_s, 2}, {u"Income"_s, 1}, {u"FriendVendor"_s, 3}};
    world.Promotion = u"FastForward2"_s;
    model.BonusManager.OnNewPremiumInventory();
    EXPECT_EQ(Multiplier(Income), 3);
    EXPECT_EQ(Multiplier(ProductionSpeed), 2);

    world.RewardTimes = {{u"Vendor"_s, 60}, {u"Income"_s, 60}};
    Pass(0.5);
    EXPECT_EQ(Multiplier(Vendor_Revenue), 3);
    // There is a FriendVendor level but no FriendIncome level, so only the vendor reward has an
    // effect.
    EXPECT_EQ(Multiplier(Income), 3) << "a reward without a level changes nothing";
    world.RewardTimes.Clear();
    Pass(0.5);
    EXPECT_EQ(Multiplier(Vendor_Revenue), 1);
}

TEST_F(Bonuses, BoostersQueueExtendAndRunOut)
{
    Start();
    BonusManager& bonuses = model.BonusManager;
    world.PremiumLevels[u"ClickBonusEffect"_s] = 3;
    bonuses.ActivateBonus(CLICK_BONUS, 0);
    bonuses.ActivateBonus(CLICK_BONUS, 0);
    // Activations are only queued until the updates are over, so nothing has changed yet.
    EXPECT_EQ(Multiplier(Click_Output), 1);
    bonuses.ActivateBonusAfterUpdates();
    Boost(CLICK_BONUS, 5);
    // The 5 minutes come on top of 15 from the two calls with 0, which therefore does not mean no
    // time.
    EXPECT_EQ(bonuses.GetRemainingBonusTime(CLICK_BONUS), 20 * 60);
    EXPECT_EQ(Multiplier(Click_Output), 3);

    bonuses.Update(20 * 60);
    EXPECT_EQ(Multiplier(Click_Output), 1);
    // A booster that ends exactly on time is removed, not left behind with zero seconds.
    EXPECT_TRUE(bonuses.RemainingBonusTimes.IsEmpty());
    EXPECT_THROW(bonuses.ActivateBonus(u"LuckBonus"_s, 1), Error);

    // A month is 2,592,000 seconds, where neighbouring floats are 0.25 apart. Subtracting a frame
    // of 1/60 from a float would be lost, and the booster would not end.
    Boost(SPEED_BONUS, 30 * 24 * 60);
    for (int frame = 0; frame < 600; ++frame)
        model.Update(1.0f / 60);
    EXPECT_NEAR(bonuses.GetRemainingBonusTime(SPEED_BONUS), 30 * 86400 - 10, 0.001) << "a month counts single frames";
}

TEST_F(Bonuses, OneFreeSpeedBoosterADayFromLevelThree)
{
    Start();
    Pass(1);
    EXPECT_FALSE(model.BonusManager.IsSpeedBonusActive());

    Boost(SPEED_BONUS, 1);
    model.Score.SetLevel(3);
    Pass(60);
    EXPECT_EQ(model.BonusManager.GetRemainingBonusTime(SPEED_BONUS), 900) << "it waits for the running one";
    Pass(901);
    // The free booster has run out and no second one follows on the same day; the day skipped
    // below brings the next.
    EXPECT_FALSE(model.BonusManager.IsSpeedBonusActive());

    model.BigUpdate(86400, false);
    Pass(0.5);
    EXPECT_TRUE(model.BonusManager.IsSpeedBonusActive());
}

} // namespace
} // namespace wrenfall
