/*
 * Checks when an offline game saves, what reaches the file and how a failed save is handled. Tests
 * start a save by timer, request, pause, quit or player, then often kill the game and play again,
 * so that what they read comes from the file. A switch that makes file access fail stands for a
 * full disk.
 */
#include "shell/ShellTest.h"

#include "meta/MetaManager.h"
#include "shell/DataManager.h"

namespace wrenfall {
namespace {

using namespace testing;

class Saving : public GuestTest {
protected:
    // Runs after the GuestTest constructor has set Offline, so the game starts without a server.
    void SetUp() override { Play(); }

    static int Saves() { return Main().Saves.NumSaves(); }
    static void FillDisk(bool isFull)
    {
        // Captures the flag by value, because the hook is called long after this function has
        // returned.
        Engine::Instance->Files.InjectFailure = [isFull] { return isFull; };
    }

    /// Whether the file and the server have the game.
    std::pair<bool, bool> SaveToCloud()
    {
        std::optional<std::pair<bool, bool>> outcome;
        DataManager::Instance->SaveToCloud([&](bool local, bool cloud) { outcome = {local, cloud}; });
        PassUntil([&] { return outcome.has_value(); });
        // Throws if no answer came within the wait, which fails the test.
        return outcome.value();
    }
};

TEST_F(Saving, TheTimerARequestAndAPauseEachSave)
{
    // The timer fires between 179 and 182 seconds: no save at the first check, one at the second.
    Pass(179, 0.5f);
    EXPECT_EQ(Saves(), 0);
    Pass(3);
    EXPECT_EQ(Saves(), 1);

    Root().ShouldSave = true;
    Pass(0.5);
    EXPECT_EQ(Saves(), 2);
    GoAway(0);
    EXPECT_EQ(Saves(), 2) << "the last save is fresh";

    Pass(2);
    Earn(555);
    // By now the last save is over 2 seconds old, so the pause writes a new one, and the 555
    // survives the kill.
    Current()->SetPaused(true);
    Kill();
    Play();
    EXPECT_EQ(Core().Money, 555);
}

TEST_F(Saving, QuittingSavesWhatWasEarnedSinceTheLastSave)
{
    Pass(2);
    Earn(777);
    Quit();
    Play();
    EXPECT_EQ(Core().Money, 777);
}

TEST_F(Saving, QuittingWhileASaveRunsKeepsWhatWasEarnedAfterItBegan)
{
    Pass(2);
    Root().ShouldSave = true;
    // One frame is enough to begin the save but not to end it, so the money below arrives while it
    // runs.
    Frame();
    ASSERT_TRUE(Main().SaveStarted());
    Earn(888);
    const double playTime = Core().Score.SecondsAfterFirstStart;
    Quit();
    Play();
    EXPECT_EQ(Core().Money, 888);
    EXPECT_GE(Core().Score.SecondsAfterFirstStart, playTime);
}

TEST_F(Saving, ARequestWhileASaveRunsIsAnsweredByTheNextSave)
{
    Pass(2);
    Root().ShouldSave = true;
    Frame();
    ASSERT_TRUE(Main().SaveStarted());
    Earn(444);
    Root().ShouldSave = true;
    // The first save is the one under way; the second answers the request made meanwhile and
    // carries the 444.
    ASSERT_TRUE(PassUntil([] { return Saves() == 2 && !Main().SaveStarted(); }, 2));
    Kill();
    Play();
    EXPECT_EQ(Core().Money, 444);
}

TEST_F(Saving, AKillRightAfterASaveLosesNoPlayTime)
{
    // The game plays on while a save packs its copy, which can take some frames.
    Pass(2);
    Root().ShouldSave = true;
    ASSERT_TRUE(PassUntil([] { return Main().SaveStarted(); }));
    ASSERT_TRUE(PassUntil([] { return !Main().SaveStarted(); }, 60, 0.5f));
    const double playTime = Core().Score.SecondsAfterFirstStart;
    Kill();
    Play();
    EXPECT_GE(Core().Score.SecondsAfterFirstStart, playTime);
}

TEST_F(Saving, AFailedSaveStopsTheGameUntilARetrySucceeds)
{
    FillDisk(true);
    Earn(555);
    Main().ForceSave(true);
    Pass(20);
    EXPECT_EQ(Main().State(), States::Error);
    EXPECT_TRUE(Loading().ShowErrorScreen && Loading().IsRetrying);
    EXPECT_TRUE(Root().MetaContext->TransactionPopup);

    // Tries came after 0, 1, 3, 7 and 15 s, so the next is at 31 s.
    FillDisk(false);
    // 20 + 9 = 29 seconds is still before the try at 31, so the free disk changes nothing yet; 4
    // more make 33, and that try has succeeded.
    Pass(9);
    EXPECT_EQ(Main().State(), States::Error);
    Pass(4);
    EXPECT_TRUE(Main().IsGameRunning());
    EXPECT_FALSE(Loading().ShowErrorScreen);

    Kill();
    Play();
    EXPECT_EQ(Core().Money, 555);
}

TEST_F(Saving, APlayersSaveHoldsTheButtonAndDoesNotAnswerForLaterSaves)
{
    Main().ForceSave(true);
    // The button is held for about 10 seconds: still too early at 9.5, ready at 10.5.
    Pass(9.5);
    EXPECT_EQ(Main().CurrentSaveState, DrelMain::SaveState::TooEarly);
    Pass(1);
    EXPECT_EQ(Main().CurrentSaveState, DrelMain::SaveState::Ready);

    FillDisk(true);
    Root().ShouldSave = true;
    Pass(1);
    EXPECT_EQ(Main().State(), States::Error);
    // The popup belongs to a save the player asked for; this one came from a request of the game,
    // so its failure shows none.
    EXPECT_FALSE(Root().MetaContext->TransactionPopup);
}

TEST_F(Saving, SavingToTheCloudTellsWhatReallyHappened)
{
    EXPECT_THAT(SaveToCloud(), Pair(true, false));

    MetaManager::Instance->SetBlockCalls(true);
    // Blocked calls fail the local half too, although the disk still works.
    EXPECT_THAT(SaveToCloud(), Pair(false, false));
    MetaManager::Instance->SetBlockCalls(false);

    FillDisk(true);
    EXPECT_THAT(SaveToCloud(), Pair(false, false));
}

} // namespace
} // namespace wrenfall
