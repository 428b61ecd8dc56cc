/*
 * Checks the medals of events, from the record of an unclaimed reward to the claim, the goals of
 * the current event and the trophy room. The record is a text of medal name, event and medal
 * count, from which the goals context works out which rewards are unlocked and whether they can be
 * claimed yet. Tests either start a game with medals waiting, or write the record and have the
 * goals read it again. A claim goes to the server, and the record is cleared only when it
 * succeeds.
 */
#include "EventsFixture.h"

#include "loca/Localization.h"
#include "screens/meta/achievements/TrophiesContext.h"
#include "screens/meta/achievements/TrophiesEntry.h"

namespace wrenfall {
namespace {

using namespace testing;

using EventGoalsTest = EventsFixture;

// Gives bronze, silver and gold in that order. The goals are looked up through the running game on
// each call, so the result stays right after a test starts another game.
std::vector<bool> Unlocked()
{
    const EventGoalsContext& goals = *Ingame::Instance->EventOverlayContext->EventGoals;
    return {goals.BronzeReward->GoalUnlocked, goals.SilverReward->GoalUnlocked, goals.GoldReward->GoalUnlocked};
}

TEST_F(EventGoalsTest, MedalsOfAPastEventAreClaimedOnceAndThenForgotten)
{
    // The second argument is the number of medals waiting: two unlock bronze and silver but not
    // gold.
    PlayIn(u"Running"_s, 2);
    ASSERT_TRUE(Goals().RewardReadyToClaim);
    EXPECT_THAT(Unlocked(), ElementsAre(true, true, false));
    EXPECT_EQ(Goals().EventName.value(), u"Sky Regatta"_s);
    EXPECT_EQ(Goals().SilverReward->MedalTokenIcon.value(), u"Sprites/EventSky_Silver"_s);

    Goals().OnOpenDetails();
    EXPECT_TRUE(Root().ActiveView().PopupContext->GoalsPopup);
    // The popup lists gold too, although it was not won; only unlocked rewards are paid out.
    EXPECT_EQ(Goals().BronzeReward->PremiumCount.value(), 10);
    EXPECT_EQ(Goals().SilverReward->PremiumCountVIP.value(), 40);
    EXPECT_EQ(Goals().GoldReward->TokenCount.value(), 4);

    Goals().OnClaimReward();
    Settle();
    // Without a VIP rank, the normal rewards.
    EXPECT_EQ(Gems(), 200 + 10 + 20);
    EXPECT_FALSE(Goals().RewardReadyToClaim);
    EXPECT_THAT(Unlocked(), ElementsAre(false, false, false));
    EXPECT_TRUE(Core().Score.UnclaimedEventReward.isEmpty());
    EXPECT_FALSE(Root().ActiveView().PopupContext->GoalsPopup);
    EXPECT_EQ(Http.Sent(u"claimeventreward"_s).size(), 1);
}

TEST_F(EventGoalsTest, AClaimThatFailsKeepsTheMedalsForAnotherTry)
{
    PlayIn(u"Running"_s, 1);
    // Set before the claim, so that the request meets the failure.
    Http.On(u"claimeventreward"_s, 500, "Code 500");
    Goals().OnClaimReward();
    Pass(2);
    EXPECT_EQ(Hub().TransactionMessage.value(), Phrase(u"OutOfSyncMessage"_s));
    // Record, claim and gems must all be as before, or the player could not try again.
    EXPECT_TRUE(Goals().RewardReadyToClaim);
    EXPECT_FALSE(Core().Score.UnclaimedEventReward.isEmpty());
    EXPECT_EQ(Gems(), 200);
}

TEST_F(EventGoalsTest, TheMedalsOfTheCurrentEventWaitForItsEnd)
{
    PlayIn(u"Running"_s);
    Core().Score.UnclaimedEventReward = Overlay().MedalName() + u"|EventHarvest|3"_s;
    // Called directly, so the record just written is read without waiting for a frame.
    Goals().UpdateRewardsReadyToClaim(MetaManager::Instance->GetActiveEvent());
    EXPECT_FALSE(Goals().RewardReadyToClaim);
    EXPECT_THAT(Unlocked(), ElementsAre(true, true, true));

    // Another run of an event whose medal name only begins the same is not the current one.
    Core().Score.UnclaimedEventReward = Overlay().MedalName() + u"0|EventHarvest|1"_s;
    // If the current medal name ended in 1, the record would end in 10. Comparing only the
    // beginning would take it for the running event and hold the reward back.
    Goals().UpdateRewardsReadyToClaim(MetaManager::Instance->GetActiveEvent());
    EXPECT_TRUE(Goals().RewardReadyToClaim);
}

TEST_F(EventGoalsTest, ABrokenMedalCountUnlocksOnlyWhatItCanMean)
{
    PlayIn(u"Running"_s);
    // A count that is no number, is negative or is missing unlocks nothing, and one above three
    // unlocks all three.
    const std::vector<std::pair<QString, std::vector<bool>>> cases{
        {u"Sky1|EventSky|x"_s, {false, false, false}},
        {u"Sky1|EventSky|-4"_s, {false, false, false}},
        {u"Sky1|EventSky|99"_s, {true, true, true}},
        {u"Sky1|EventSky"_s, {false, false, false}},
        {u"|||"_s, {false, false, false}},
    };
    // The same goals read one record after another, so the rewards unlocked by the count of 99
    // must be locked again by the record after it.
    for (const auto& [record, unlocked] : cases) {
        Core().Score.UnclaimedEventReward = record;
        Goals().UpdateRewardsReadyToClaim(MetaManager::Instance->GetActiveEvent());
        EXPECT_EQ(Unlocked(), unlocked) << record.toStdString();
    }
    EXPECT_EQ(TrophiesContext::LookupMedalIcon(u"golden"_s, -3), u"Sprites/MedalEmpty"_s);
}

TEST_F(EventGoalsTest, WinningAMedalMarksTheHighestGoalAndMovesTheEventUpTheTrophyRoom)
{
    PlayIn(u"Running"_s);
    Core().Score.Achievements.SetEventMedals(u"Frost1"_s, 3);
    Core().Score.Achievements.SetEventMedals(u"Sky1"_s, 1);
    Core().Score.Achievements.SetEventMedals(Overlay().MedalName(), 2);
    // Gives the screens time to notice medals that were written straight into the score.
    Pass(0.5);

    EXPECT_EQ(Overlay().MedalsWon.value(), 2);
    // Two medals make silver the highest goal reached, so only its name is coloured. Bronze is
    // reached as well but stays plain, and the reward keeps the bare product name.
    EXPECT_EQ(Goals().SilverGoal.value(), u"<color=green>Pancakes</color>"_s);
    EXPECT_EQ(Goals().GoldGoal.value(), u"Horn of Plenty"_s);
    EXPECT_EQ(Goals().BronzeGoal.value(), u"Apple Pie"_s);
    EXPECT_EQ(Goals().SilverReward->GoalProduct.value(), u"Pancakes"_s);

    const TrophiesContext& trophies = *Root().CoreGameViewContext->TrophiesContext.value();
    // The current event comes first, although its medals were set last, followed by the frost and
    // the sky event.
    ASSERT_EQ(trophies.NewTrophies.Count(), 3);
    EXPECT_EQ(trophies.NewTrophies[0]->EventName.value(), u"Harvest Fair"_s);
    EXPECT_EQ(trophies.NewTrophies[0]->SilverMedalIcon.value(), u"Sprites/MedalSilver_A"_s);
    EXPECT_FALSE(trophies.NewTrophies[0]->GoldenEventIconSet);
    EXPECT_EQ(trophies.NewTrophies[1]->EventName.value(), u"Frost Festival"_s);
    EXPECT_EQ(trophies.NewTrophies[1]->GoldenEventIcon.value(), u"Sprites/EventFrost"_s);
    EXPECT_EQ(trophies.NewTrophies[2]->EventName.value(), u"Sky Regatta"_s);
    EXPECT_EQ(trophies.NewTrophies[2]->BronzeEventIcon.value(), u"Sprites/EventSky_Bronze"_s);
    // The total adds up the medals of the three events, not the number of events.
    EXPECT_EQ(trophies.TotalMedalsAmount.value(), 2 + 3 + 1);
}

TEST_F(EventGoalsTest, TheEventTabOpensTheGoalsOnlyWhenMedalsWait)
{
    PlayIn(u"None"_s);
    Root().SetActiveGameTab(Ingame::EVENT_TAB);
    EXPECT_FALSE(Root().ActiveView().PopupContext->GoalsPopup);

    // Another game is started, this time with all three medals waiting, and the same tab now opens
    // the popup.
    PlayIn(u"None"_s, 3);
    Root().SetActiveGameTab(Ingame::EVENT_TAB);
    EXPECT_TRUE(Root().ActiveView().PopupContext->GoalsPopup);
    EXPECT_THAT(Unlocked(), ElementsAre(true, true, true));
}

TEST(Trophies, TheMedalGrowsWithTheRuns)
{
    // The letter rises with the count: 2 gives A, 3 gives B, 6 gives C and 40 gives D. A count of
    // zero or an unknown tier gives the empty medal.
    const std::vector<std::tuple<QString, int, QString>> cases{
        {u"bronze"_s, 0, u"Sprites/MedalEmpty"_s},     {u"bronze"_s, 2, u"Sprites/MedalBronze_A"_s},
        {u"silver"_s, 3, u"Sprites/MedalSilver_B"_s},  {u"golden"_s, 6, u"Sprites/MedalGolden_C"_s},
        {u"golden"_s, 40, u"Sprites/MedalGolden_D"_s}, {u"copper"_s, 5, u"Sprites/MedalEmpty"_s},
    };
    for (const auto& [tier, count, icon] : cases)
        EXPECT_EQ(TrophiesContext::LookupMedalIcon(tier, count), icon) << tier.toStdString() << count;
}

} // namespace
} // namespace wrenfall
