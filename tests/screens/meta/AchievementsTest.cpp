/*
 * Exercises the achievements screen inside a running game: which ranks are unlocked, which are
 * announced as new, how the popup opens and closes, and what texts and icons a rank shows. The
 * fixture starts a game without an event and reaches categories and ranks through the view context
 * of the current game. Unlocking happens in repeated updates of the screen, so tests that change a
 * score run a whole pass before they look. The last test needs no game, as it calls only static
 * lookups.
 */
#include "EventsFixture.h"

#include "screens/meta/achievements/AchievementCategoryEntry.h"
#include "screens/meta/achievements/AchievementEntry.h"
#include "screens/meta/achievements/AchievementsContext.h"

namespace wrenfall {
namespace {

using namespace testing;

class AchievementsTest : public EventsFixture {
protected:
    void SetUp() override { PlayIn(u"None"_s); }

    // Looked up on each call and not kept, because recreating the achievements context puts
    // another one in its place.
    static AchievementsContext& Screen() { return *Root().CoreGameViewContext->AchievementsContext; }
    // The type must have a category, as the result of the search is dereferenced without a check.
    static AchievementCategoryEntry& Category(ScoreType type)
    {
        return *Screen().CategoryEntries.Find([type](const auto& category) { return category.Type == type; });
    }
    // Ranks count from 1 and the list from 0, so rank 9 is entry 8.
    static AchievementEntry& Rank(ScoreType type, int rank) { return *Category(type).AchievementEntries[rank - 1]; }
    // Drives the screen directly, without running frames of the whole game.
    static void Updates(int count)
    {
        for (int i = 0; i < count; ++i)
            Screen().Update(0.1f);
    }
};

TEST_F(AchievementsTest, ASumOfMoneyToHoldBearsItsNameWhereTheShortNotationTakesOver)
{
    // Ranks 1, 2 and 4 stand on both sides of the change in notation: a thousand is written out, a
    // million and a trillion get an exponent and their name.
    const QString texts[] = {Rank(ScoreType::MaxMoneyBase10, 1).Requirement,
                             Rank(ScoreType::MaxMoneyBase10, 2).Requirement,
                             Rank(ScoreType::MaxMoneyBase10, 4).Requirement};
    EXPECT_THAT(texts,
                testing::ElementsAre(u"Hold $1,000 at once"_s, u"Hold $1.0E6 (1 million) at once"_s,
                                     u"Hold $1.0E12 (1 trillion) at once"_s));
}

TEST_F(AchievementsTest, LevelsAlreadyReachedCountQuietlyAndTheNextOneIsAnnounced)
{
    AchievementCategoryEntry& level = Category(ScoreType::Level);
    EXPECT_EQ(level.AchievementEntries.Count(), 60);
    EXPECT_EQ(Rank(ScoreType::Level, 12).Requirement.value(), u"Reach level 12"_s);
    EXPECT_EQ(Rank(ScoreType::Level, 12).RankCategory, 1);
    // The player starts with level 8 reached, so rank 8 is open, rank 9 is the next one, and none
    // of the open ranks is announced.
    EXPECT_EQ(Rank(ScoreType::Level, 8).Locked.value(), false);
    EXPECT_EQ(Rank(ScoreType::Level, 9).Locked.value(), true);
    EXPECT_TRUE(Screen().NewAchievements.IsEmpty());
    // Only a lower bound, because the total also covers categories other than the level.
    EXPECT_GE(Screen().UnlockedAchievements.value(), 8);
    EXPECT_EQ(level.DefaultSelection(), &Rank(ScoreType::Level, 9));

    const int unlocked = Screen().UnlockedAchievements;
    // The score is written straight into the rank's template, which makes rank 9 count as reached
    // without the player gaining a level.
    const_cast<AchievementTemplate&>(Rank(ScoreType::Level, 9).Achievement).ScoreValue = 9;
    // The unlock is expected only after this many updates, not after a single one.
    Updates(AchievementsContext::FRAMES_PER_PASS);
    ASSERT_EQ(Screen().NewAchievements.Count(), 1);
    EXPECT_EQ(Screen().NewAchievements[0], &Rank(ScoreType::Level, 9));
    EXPECT_EQ(Screen().UnlockedAchievements.value(), unlocked + 1);
    // The last reached, the next to reach and those above stay in view.
    EXPECT_FALSE(Rank(ScoreType::Level, 8).Visible);
    EXPECT_TRUE(Rank(ScoreType::Level, 9).Visible);
    EXPECT_TRUE(Rank(ScoreType::Level, 10).Visible);
    EXPECT_EQ(level.DefaultSelection(), &Rank(ScoreType::Level, 10));

    Screen().NewAchievements[0]->OnRemoveFromNew();
    EXPECT_TRUE(Screen().NewAchievements.IsEmpty());
}

TEST_F(AchievementsTest, ARankNotYetAnnouncedIsAnnouncedInTheNewWordsAfterASwitchOfLanguage)
{
    // Rank 9 is made new first, so that the recreation below meets an announcement that is still
    // waiting.
    const_cast<AchievementTemplate&>(Rank(ScoreType::Level, 9).Achievement).ScoreValue = 9;
    Updates(AchievementsContext::FRAMES_PER_PASS);
    ASSERT_EQ(Screen().NewAchievements.Count(), 1);

    Root().CoreGameViewContext->RecreateAchievementsContext();
    ASSERT_EQ(Screen().NewAchievements.Count(), 1);
    // Rank looks the entry up again, so the announcement must point into the recreated context and
    // not at the entry from before.
    EXPECT_EQ(Screen().NewAchievements[0], &Rank(ScoreType::Level, 9));
    // Another pass over a rank that is already reached must not add it a second time.
    Updates(AchievementsContext::FRAMES_PER_PASS);
    EXPECT_EQ(Screen().NewAchievements.Count(), 1) << "announced once";
}

TEST_F(AchievementsTest, TheDynastyCountsEachUnlockedAchievementOnceADynastyTabShowsIt)
{
    MetaContext& hub = *Root().MetaContext;
    Frame();
    // With nothing unlocked, the comparison after the tab switch would hold even if the score were
    // never counted.
    ASSERT_GT(Screen().UnlockedAchievements.value(), 0);
    EXPECT_EQ(hub.AchievementScore.value(), 0) << "a workshop tab leaves the dynasty as it was";

    Root().SetActiveGameTab(Ingame::META_TAB);
    Frame();
    EXPECT_EQ(hub.AchievementScore.value(), Screen().UnlockedAchievements.value());
    EXPECT_EQ(hub.DynastyScore.value(), hub.LoreScore + hub.BlueprintScore + hub.AchievementScore);
}

TEST_F(AchievementsTest, ClosingLeadsBackToTheOverviewFirst)
{
    Root().ActiveView().PopupContext->OnOpenAchievements();
    Category(ScoreType::Level).OnOpenSubAchievements();
    EXPECT_EQ(Screen().SelectedAchievementType.value(), &Category(ScoreType::Level));

    // The first close only drops the chosen category and leaves the popup open; the second closes
    // the popup.
    Screen().ClosePopup();
    EXPECT_EQ(Screen().SelectedAchievementType.value(), nullptr);
    EXPECT_TRUE(Root().ActiveView().PopupContext->AchievementsPopup);
    Screen().ClosePopup();
    EXPECT_FALSE(Root().ActiveView().PopupContext->AchievementsPopup);
}

TEST_F(AchievementsTest, OpensOnTheOverviewWhateverWasLookedAtLast)
{
    Root().ActiveView().PopupContext->OnOpenAchievements();
    Category(ScoreType::Level).OnOpenSubAchievements();
    // Closes everything at once, without the step back to the overview that ClosePopup takes, so a
    // category was still chosen when the popup went.
    Root().ActiveView().PopupContext->OnCloseAllPopups();

    Root().ActiveView().PopupContext->OnOpenAchievements();
    EXPECT_EQ(Screen().SelectedAchievementType.value(), nullptr);
    EXPECT_TRUE(Root().ActiveView().PopupContext->AchievementsPopup);
}

TEST_F(AchievementsTest, EachRankTellsWhatItGrants)
{
    const AchievementEntry& first = Rank(ScoreType::Level, 1);
    EXPECT_EQ(first.AchievementName.value(), u"Rising Star 1"_s);
    EXPECT_EQ(first.AchievementIcon.value(), u"Achievements/LevelAchievement"_s);
    // Only the beginning is compared, which leaves the size of the bonus free to change.
    EXPECT_THAT(first.Advantage.value().toStdString(), StartsWith("Income\n<color=green>x"));
    // The second rank shows the first rank's effect, an arrow and then its own effect, so its text
    // has to contain the first rank's string.
    EXPECT_THAT(Rank(ScoreType::Level, 2).PrevEffectString.value().toStdString(),
                HasSubstr(first.EffectString.value().toStdString() + " <sprite=\"Arrow\" index=0> <color=green>"));
    EXPECT_EQ(Rank(ScoreType::MaxMoneyBase10, 1).AchievementIcon.value(), u"Achievements/MoneyAchievement"_s);
}

TEST(Achievements, IconsAndColoursFollowTheScoreType)
{
    EXPECT_EQ(AchievementsContext::LookupAchievementIcon(u"GemsSetGemsOutput"_s), u"Premium"_s);
    EXPECT_EQ(AchievementsContext::LookupAchievementIcon(u"WoodSetIncomeAndMore"_s), u"Items/BaseProducts/Wood"_s);
    // This name begins like the one above but yields a null string, so the beginning alone does
    // not settle the icon.
    EXPECT_TRUE(AchievementsContext::LookupAchievementIcon(u"WoodSetClick_Output"_s).isNull());
    EXPECT_EQ(AchievementsContext::GetRankCategoryDividor(ScoreType::GemsSet), 3);
    EXPECT_EQ(AchievementsContext::GetRankCategoryDividor(ScoreType::NumScientistsBought), 8);
    EXPECT_EQ(AchievementsContext::GetRankCategoryDividor(ScoreType::WoodSet), 5);
    // Level 20 still has a social achievement and level 21 has none, which is told by an empty id.
    EXPECT_FALSE(AchievementsContext::SocialAchievementId(ScoreType::Level, 20).isEmpty());
    EXPECT_TRUE(AchievementsContext::SocialAchievementId(ScoreType::Level, 21).isEmpty());
    EXPECT_TRUE(AchievementsContext::LeaderboardIdForScore(ScoreType::WoodSet).isEmpty());
}

} // namespace
} // namespace wrenfall
