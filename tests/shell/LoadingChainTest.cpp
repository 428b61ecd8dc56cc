/*
 * Drives an offline game through its loading states and through the ways it can start again: a
 * plain restart, a kill, the watchdog, a user switch and a level-up. The tests set up a state
 * through the shell's singletons, let time pass, and compare money, play time, research or object
 * identity across the restart. Since a restart can replace the objects behind Root() and Core(),
 * values are copied out before it and read afresh after it. The last tests cover event links and
 * the back key.
 */
#include "shell/ShellTest.h"

#include "hub/PlatformManager.h"
#include "screens/workshop/GameViewContext.h"
#include "shop/ads/PersonalizedAdsConsent.h"

namespace wrenfall {
namespace {

using namespace testing;
using LoadingChain = GuestTest;

TEST_F(LoadingChain, AGuestReachesTheGameThroughEveryStateAndOnlyTheConsentQuestionWaits)
{
    Start();
    QStringList visited{ToText(Main().State())};
    // Serves as the condition of both waits below and notes a state only when it differs from the
    // last one, so a state that lasts many frames is listed once.
    const auto record = [&] {
        if (visited.last() != ToText(Main().State()))
            visited << ToText(Main().State());
        return Main().IsGameRunning();
    };
    // Runs to its limit, because the game does not start until the consent question is answered by
    // the next line.
    EXPECT_FALSE(PassUntil(record, 60));
    PersonalizedAdsConsent::Instance->OnNoAds();
    EXPECT_TRUE(PassUntil(record, 1));

    EXPECT_THAT(visited,
                ElementsAre("CheckFirebaseDependenciesState", "LoadStorage", "LoadStorageFromServer", "InitGame",
                            "WaitForDependenciesState", "VessaHubLogin", "Privacy", "WaitForServerSync",
                            "ProcessOfflineProgress", "Running"));
    EXPECT_TRUE(Root().IsGuestUser);
    EXPECT_FALSE(Loading().ShowLoadingScreen);
    EXPECT_THAT(Tracked("app-events"), Contains("Intro_FirstStart").Times(1));
    EXPECT_EQ(Tracked().filter(u"NewGame"_s).size(), 1);
}

TEST_F(LoadingChain, TwoHoursAwayAreCaughtUpInOneStep)
{
    Play();
    Core().FTUEManager.CurrentStep = FTUEManager::Step::Completed;
    Pass(2);
    const double playTime = Core().Score.SecondsAfterFirstStart;

    Replay(7200);
    ASSERT_TRUE(Core().LastOfflineData);
    // The last record covers all 7200 seconds; an absence caught up in pieces would leave a
    // smaller figure here.
    EXPECT_NEAR(Core().LastOfflineData->SecondsSinceLastSession, 7200, 2);
    EXPECT_NEAR(Core().Score.SecondsAfterFirstStart, playTime + 7200, 2);
}

TEST_F(LoadingChain, AStateTimesOutOnUnpausedTimeOnceConsentIsKnown)
{
    Play();
    Restart();
    ASSERT_TRUE(PassUntil([] { return Main().State() == States::InitGame; }));
    // Holds the chain in WaitForDependenciesState, so that its timeout can be reached.
    Main().UserSwitchInProgress = true;

    // Only time in the foreground counts: 30 + 9 = 39 seconds leave the state waiting and 2 more
    // bring the error. Had the 600 seconds away counted, the error would already show at the first
    // check.
    Pass(30);
    GoAway(600);
    Pass(9);
    EXPECT_EQ(Main().State(), States::WaitForDependenciesState);
    Pass(2);
    EXPECT_TRUE(Loading().ShowErrorScreen);
    EXPECT_EQ(Loading().ErrorMessage.value(), u"TIMEOUT_WaitForDependenciesState"_s);
}

TEST_F(LoadingChain, TheWatchdogKeepsThePlayersGameAndAUserSwitchDoesNot)
{
    Play();
    Earn(777);
    Main().Save(false);
    // A restart that credited the time since the save would end about 60 seconds too high, far
    // outside the tolerance of 3.
    Pass(60);
    const double playtime = Core().Score.SecondsAfterFirstStart;

    // With the instance gone, the next frame has to notice it and go back to loading.
    Ingame::Instance = nullptr;
    Frame();
    EXPECT_TRUE(Loading().ShowLoadingScreen);
    PassUntilRunning();
    EXPECT_THAT(Tracked(), Contains("NoIngameRunning"));
    EXPECT_EQ(Core().Money, 777);
    EXPECT_NEAR(Core().Score.SecondsAfterFirstStart, playtime, 3) << "the minute since the save was played already";
    Earn(888);
    Pass(2);
    Replay();
    EXPECT_EQ(Core().Money, 888);

    Main().Save(false); // its outcome must not reach the next user's game
    Main().PlatformManager.ForceNewUser(u""_s, u""_s);
    PassUntilRunning();
    // Time for a late save of the old game to land; it would show only once the file is read
    // again, hence the replay.
    Pass(2);
    Replay();
    EXPECT_LE(Core().Money, GameModel::START_MONEY);
}

TEST_F(LoadingChain, TheWatchdogJustAfterAStartPlaysTheTimeAwayOnce)
{
    Play();
    Main().Save(false);
    Replay(3600);
    ASSERT_EQ(Main().BaseStorage.LocalStorage.TimesSaved(), 0) << "the restart must come before the first save";
    // Read after the hour was credited, so crediting it again would show as about 3600 seconds too
    // many.
    const double playtime = Core().Score.SecondsAfterFirstStart;

    Ingame::Instance = nullptr;
    Frame();
    PassUntilRunning();
    EXPECT_NEAR(Core().Score.SecondsAfterFirstStart, playtime, 3) << "the hour away was played already";
}

using Research = ShellTest;

TEST_F(Research, WhatWasInvestedInAProductThatIsNoLongerResearchedOutlastsEveryKindOfRestart)
{
    PlayAs({.Level = 3, .Money = 1e6});
    Core().ResearchManager.ResearchPoints = 10;
    // Finds the factory anew at each call, since a pointer kept from before a restart could
    // dangle.
    const auto invested = [](const char* product) {
        return Core().GetFactory(ToText(product))->ResearchPointsInvested();
    };
    // Rawhide gets points first and then loses its place to Copper Ore, so it holds an investment
    // while nothing researches it.
    Core().ResearchManager.Research(u"Rawhide"_s);
    Pass(5);
    Core().ResearchManager.Research(u"Copper Ore"_s);
    Pass(2);
    Core().ResearchManager.ResearchPoints = 0; // so that what is kept is what was invested
    const double rawhide = invested("Rawhide");
    const double copper = invested("Copper Ore");
    ASSERT_GT(rawhide, 0);
    ASSERT_GT(copper, 0);

    const std::function<void()> restarts[] = {
        [&] { Replay(); },
        [&] { Replay(600); },
        [&] {
            Main().Save(false);
            // Lets the save finish, as the kill that follows leaves only the file to start from.
            Pass(1);
            Kill();
            Play();
        },
        [&] {
            Main().Save(false);
            Pass(1);
            Ingame::Instance = nullptr;
            Frame();
            PassUntilRunning();
        },
    };
    // The restarts run in turn on the same game, so a loss in one also fails the later ones; the
    // first index traced is the culprit. Kind 2 is the kill and kind 3 the watchdog.
    for (int kind = 0; kind < std::ssize(restarts); ++kind) {
        SCOPED_TRACE(kind);
        restarts[kind]();
        // The lookups below go through both pointers, so a failed restart must end the test here.
        ASSERT_TRUE(Ingame::Instance && Root().CoreModel);
        EXPECT_EQ(invested("Rawhide"), rawhide);
        EXPECT_EQ(invested("Copper Ore"), copper);
    }
}

TEST_F(LoadingChain, AGuestsLevelUpBuildsTheRootAnewAroundTheSameWorkshop)
{
    Play();
    // The second round levels up a game that itself came out of a level-up.
    for (int round = 0; round < 2; ++round) {
        // A QPointer turns null when its object is destroyed, which proves the old root is gone
        // even if the new one has the same address.
        const QPointer<QObject> oldRoot = &Root();
        const auto workshop = Root().CoreModel;
        Earn(1e6);
        Root().Running = false;
        Core().DoLocalReset(false);
        Root().OnRestart(true);

        Pass(1); // a save that is under way ends first
        PassUntilRunning();
        EXPECT_TRUE(oldRoot.isNull());
        EXPECT_EQ(Root().CoreModel, workshop);
        EXPECT_TRUE(Root().Running);
        EXPECT_LE(Core().Money, GameModel::START_MONEY);
    }
}

TEST_F(LoadingChain, AnEventLinkOpensItsTabOnlyAfterTheTutorial)
{
    const QString link = u"wrenfall://event"_s;
    Play(link);
    EXPECT_EQ(Root().ActiveGameTab.value(), Ingame::CORE_TAB);

    // Set before quitting, so that the second start with the same link finds the tutorial done.
    Core().FTUEManager.CurrentStep = FTUEManager::Step::Completed;
    Quit();
    Play(link);
    EXPECT_TRUE(Root().IsInEventTab());
    EXPECT_EQ(Root().GameModel, Root().CoreModel);
}

TEST_F(LoadingChain, TheBackKeyClosesWhatIsOpenThenWarnsThenQuits)
{
    Play();
    Core().FTUEManager.CurrentStep = FTUEManager::Step::Completed;
    Frame();
    Root().ActiveView().Deselect();
    Root().SetActiveGameTab(Ingame::META_TAB);
    Root().MetaContext->ShowTransactionMessage(u"SavegameRestored"_s);

    PressBack();
    EXPECT_FALSE(Root().MetaContext->TransactionPopup);
    EXPECT_EQ(Root().ActiveGameTab.value(), Ingame::META_TAB);
    PressBack();
    EXPECT_EQ(Root().ActiveGameTab.value(), Ingame::CORE_TAB);

    PressBack();
    // After 2.1 seconds the earlier press no longer counts, so the next one warns again instead of
    // quitting. The press after that follows at once and quits.
    Pass(2.1);
    PressBack();
    EXPECT_TRUE(Root().MetaContext->ShowQuitWithBack);
    EXPECT_FALSE(Engine::Instance->QuitRequested);
    // Counted just before the last press, to show that quitting itself adds exactly one save.
    const int savesBefore = Main().Saves.NumSaves();
    PressBack();
    EXPECT_TRUE(Engine::Instance->QuitRequested);
    EXPECT_EQ(Main().Saves.NumSaves(), savesBefore + 1);
}

} // namespace
} // namespace wrenfall
