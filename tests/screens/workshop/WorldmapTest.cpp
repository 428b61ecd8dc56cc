/*
 * Checks the map of 120 levels: which areas are open, what each level shows, and how the map
 * shares the screen with the level-up popup. The map follows the score and the prize still on
 * offer; it is brought up to date as it opens and in the frames after, and rests while closed. The
 * popup tests work through PopupContext, whose flags tell what is open and so what the back key
 * has left to close.
 */
#include "PanelsFixture.h"
#include "hub/PlatformManager.h"
#include "meta/MetaManager.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "screens/workshop/worldmap/WorldmapAreaContext.h"
#include "screens/workshop/worldmap/WorldmapContext.h"
#include "screens/workshop/worldmap/WorldmapLevelContext.h"

#include "backend/game/Visit.h"

namespace wrenfall {
namespace {

class Worldmap : public testing::Test, public TestGame {
protected:
    static GameViewContext& View() { return Ingame::Instance->ActiveView(); }
    static WorldmapContext& Map() { return *View().WorldmapContext; }
    static WorldmapLevelContext& Button(int level)
    {
        // Levels count from 1, the areas and their ten buttons from 0: level 25 has index 24 and
        // is button 4 of area 2. Levels outside 1 to 120 have no button.
        const int index = level - 1;
        return *Map().Areas[index / 10]->Levels[index % 10];
    }

    /// What the map shows of every level: ahead "v", behind "c", the player's level "a" (active) or "w" (won).
    static QString States()
    {
        QString states;
        for (int level = 1; level <= 120; ++level) {
            const WorldmapLevelContext& button = Button(level);
            // The flags add up as 0 or 1 each, so a sum other than 1 means that a level shows no
            // state or several, and it becomes a question mark that fails the comparison.
            const int shown = button.IsVisible + button.IsCompleted + button.IsActive + button.IsCollected;
            states += shown != 1     ? u'?'
                : button.IsVisible   ? u'v'
                : button.IsCompleted ? u'c'
                : button.IsActive    ? u'a'
                                     : u'w';
        }
        return states;
    }

    static int UnlockedAreas()
    {
        int unlocked = 0;
        for (const WorldmapAreaContext* area : Map().Areas)
            unlocked += area->IsUnlocked;
        return unlocked;
    }

    void TakePrize()
    {
        // Changes the server's record, so the game has to learn of it through the refresh.
        Server.Edit(PlatformManager::Instance->UserId(),
                    [&](const auto& visit) { visit.Player.CoreGame.IsPrizeTaken = true; });
        bool done = false;
        MetaManager::Instance->Refresh([&](bool) { done = true; });
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(PassUntil([&] { return done; }));
        Frame();
    }
};

TEST_F(Worldmap, EveryLevelCarriesItsTokenAndLoreIsDrawnForTheMap)
{
    PlayAs({.Level = 1});
    ASSERT_EQ(Map().Areas.Count(), 12);
    EXPECT_EQ(Button(1).Token(), u"MapLore"_s);
    EXPECT_EQ(Button(4).Token(), u"TokenApprentice"_s);
    EXPECT_EQ(Button(120).Level(), 120);
    EXPECT_FALSE(Button(120).Token().isEmpty());

    EXPECT_EQ(UnlockedAreas(), 1);
    EXPECT_EQ(States(), u"a"_s + QString(119, u'v')) << "lore is always still to win";
}

TEST_F(Worldmap, TheHighestLevelReachedKeepsItsAreasOpenAndAClosedMapShowsItTheMomentItOpens)
{
    PlayAs({.Level = 25});
    // Level 42 lies in the fifth area, (42 - 1) / 10 = 4 counted from 0, so five areas are due,
    // although the player's own level of 25 lies in the third.
    Ingame::Instance->CoreModel->Score.MaxLevel = 42;
    View().Update(0);
    EXPECT_LT(UnlockedAreas(), 5) << "a closed map rests";

    // No frame follows before the checks, so setting the flag has to update the map by itself.
    View().PopupContext->Worldmap = true;

    EXPECT_EQ(UnlockedAreas(), 5);
    const QString states = States();
    EXPECT_EQ(states.left(24), QString(24, u'c'));
    EXPECT_TRUE(states[24] == u'a' || states[24] == u'w') << states.toStdString();
    EXPECT_EQ(states.mid(25), QString(95, u'v'));
}

TEST_F(Worldmap, ATokenThatTheLevelUpNoLongerOffersIsWon)
{
    PlayAs({.Level = 4, .Money = 1e10, .Factories = {{"Wood", 20}}});
    View().PopupContext->Worldmap = true;
    Frame();
    EXPECT_TRUE(Button(4).IsActive);

    TakePrize();
    EXPECT_TRUE(Button(4).IsCollected);
    EXPECT_FALSE(Button(4).IsActive);
}

TEST_F(Worldmap, OpensWithTheLevelUpAndClosesBehindIt)
{
    PlayAs({.Level = 4, .Money = 1e10, .Factories = {{"Wood", 20}}});
    PopupContext& popups = *View().PopupContext;
    popups.OnLevelup();
    ASSERT_TRUE(popups.Worldmap);
    popups.OnCloseNextLevelReachedPopup();
    EXPECT_TRUE(popups.Worldmap);

    Button(7).OnButtonPressed();
    EXPECT_TRUE(popups.MoveAlongPopup);
    EXPECT_TRUE(popups.HandleBackButton());
    EXPECT_FALSE(popups.MoveAlongPopup);
    EXPECT_TRUE(popups.Worldmap);

    Map().OnCloseWorldmap();
    EXPECT_FALSE(popups.Worldmap);
    // With the level-up and the map both closed, nothing is left for the back key, and the call
    // reports that it did not use it.
    EXPECT_FALSE(popups.HandleBackButton());
}

// A roll short of a level asked first, and the screen was closed to the map: opened again from there, it offers the
// roll afresh rather than greeting the player with the question, and it no longer counts as opened by itself.
TEST_F(Worldmap, ALevelOnTheMapOpensTheLevelUpWithoutTheQuestionAskedBefore)
{
    PlayAs({.Level = 4, .Points = 1, .Money = 1e6, .Factories = {{"Wood", 20}}});
    Frame();
    PopupContext& popups = *View().PopupContext;
    MoveAlongContext& screen = *View().MoveAlongContext;
    popups.OnLevelup(true);
    ASSERT_TRUE(screen.BringsNoLevel);
    screen.OnRollRequested();
    ASSERT_TRUE(screen.ShowEmptyRollWarning);
    popups.OnCloseNextLevelReachedPopup();
    ASSERT_TRUE(popups.Worldmap);

    Button(4).OnButtonPressed();
    EXPECT_TRUE(popups.MoveAlongPopup);
    EXPECT_FALSE(screen.ShowEmptyRollWarning);
    EXPECT_FALSE(popups.LevelUpOpenedByItself);
    // Opened from the map, putting it off leaves the player on the map.
    popups.OnPutOffLevelUp();
    EXPECT_TRUE(popups.Worldmap);
}

// The achievements opened over the level-up leave it in charge of the board and the back key when they close.
TEST_F(Worldmap, APopupClosedOverTheLevelUpLeavesItAnsweringTheBackKey)
{
    PlayAs({.Level = 4, .Money = 1e10, .Factories = {{"Wood", 20}}});
    PopupContext& popups = *View().PopupContext;
    popups.OnLevelup();
    // The map is closed by hand, so that the back key has the level-up alone to close.
    popups.Worldmap = false;
    popups.OnOpenAchievements();
    popups.OnCloseAchievements();
    ASSERT_TRUE(popups.MoveAlongPopup);
    EXPECT_TRUE(popups.BlockGameInput);
    EXPECT_TRUE(popups.HandleBackButton());
    EXPECT_FALSE(popups.MoveAlongPopup);
    EXPECT_FALSE(popups.BlockGameInput);
}

} // namespace
} // namespace wrenfall
