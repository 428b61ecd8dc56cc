/*
 * Plays whole games against a test server and checks the level-up screen and the summary shown
 * after an absence. A test sets up a player, lets time pass, calls the screen's handlers and reads
 * the result from the screen, the workshop and the meta state. The server's answers arrive only as
 * time passes, so what depends on one is awaited with PassUntil before it is checked. Rewards lie
 * as segments on a scale of positions: a window on it decides what can be rolled, and the server
 * holds the rolled position until the level-up is carried out.
 */
#include "PanelsFixture.h"
#include "hub/PlatformManager.h"
#include "meta/MetaManager.h"
#include "model/economy/ResetRewards.h"
#include "screens/meta/MetaContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/factory/FactoryStorageContext.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "screens/workshop/levelup/RewardEntry.h"
#include "screens/workshop/offline/OfflinePopupContext.h"
#include "shop/PremiumManager.h"

#include "backend/game/Visit.h"

namespace wrenfall {
namespace {

using namespace ResetRewards;

class LevelUpScreen : public testing::Test, public TestGame {
protected:
    // Looked up at each call, because a restart or a guest's level-up sets up the game anew, and a
    // reference kept across that would be stale.
    static MoveAlongContext& Screen() { return *Ingame::Instance->ActiveView().MoveAlongContext; }
    static GameModel& Workshop() { return *Ingame::Instance->GameModel; }

    /// Has the server hold this position, as if it had been rolled.
    void HoldReward(int position)
    {
        // The position is written into the player's record on the server, and the refresh brings
        // it to the client. The flag below tells that the refresh has ended, and the frame after
        // it lets the screen take the position over.
        Server.Edit(PlatformManager::Instance->UserId(),
                    [&](const auto& visit) { visit.Player.CoreGame.RewardIndex = position; });
        bool done = false;
        MetaManager::Instance->Refresh([&](bool) { done = true; });
        ASSERT_TRUE(PassUntil([&] { return done; }));
        Frame();
    }

    static QStringList Types()
    {
        QStringList types;
        for (const RewardEntry* entry : Screen().Rewards)
            types << entry->RewardType();
        return types;
    }

    // Comes to 1 when the segments cover the window without a gap or an overlap.
    static double ChanceSum()
    {
        double sum = 0;
        for (const RewardEntry* entry : Screen().Rewards)
            sum += entry->Chance;
        return sum;
    }
};

TEST_F(LevelUpScreen, TheScaleIsTheServersAndItsWindowFollowsThePoints)
{
    // Level 4: lore up to 26, Wood up to 28, gems up to 31, double lore up to 33, and then a token.
    PlayAs({.Level = 4, .Money = 1e10, .Factories = {{"Wood", 20}, {"Club", 10}}});
    Frame();
    MoveAlongContext& screen = Screen();
    ASSERT_EQ(Types(), QStringList({"Lore", "Wood", "Gems", "DoubleLore", "TokenApprentice"}));
    EXPECT_EQ(screen.Rewards[4]->RightPos(), 60) << "the last segment ends with the scale";

    const int points = screen.PointsOnReset;
    ASSERT_GT(points, 0);
    // Each point moves the window on by two positions: 6 points would start it at 12. Both edges
    // stop at the end of the scale, so a window close to it is narrower than WINDOW.
    EXPECT_EQ(screen.MinReward.value(), std::min(2 * points, SCALE_END));
    EXPECT_EQ(screen.MaxReward.value(), std::min(2 * points + WINDOW, SCALE_END));
    EXPECT_NEAR(ChanceSum(), 1, 1e-6);
    EXPECT_EQ(screen.Rewards[0]->Amount.value(),
              LoreOnReset(points, 4, MetaManager::Instance->GetPointsToLoreWithPremium()));
    EXPECT_EQ(screen.Rewards[3]->Amount.value(), 2 * screen.Rewards[0]->Amount);
    EXPECT_EQ(screen.Rewards[2]->Amount.value(), GemReward(4, true));
    // A reward is locked when even the furthest window that the points allow ends at or before its
    // left edge.
    for (const RewardEntry* entry : screen.Rewards)
        EXPECT_EQ(entry->IsLocked.value(), entry->LeftPos() >= 2 * points + WINDOW)
            << entry->RewardType().toStdString();

    // Aimed at a segment, the window ends where it ends.
    screen.Rewards[1]->MaximizeChance();
    // Wood takes up positions 27 and 28. A window that ends at 28 holds both, so the chance is 2
    // in WINDOW.
    EXPECT_EQ(screen.MinReward.value(), 28 - WINDOW);
    EXPECT_EQ(screen.TargetReward.value(), screen.Rewards[1]);
    EXPECT_NEAR(screen.Rewards[1]->Chance, 2.0 / WINDOW, 1e-6);
    // By hand, it starts where the handle was let go, and never beyond the limit.
    screen.UserMinReward = 3.7;
    // A handle let go between two positions falls to the lower one, 3.7 to 3.
    screen.SetManualLeftTarget();
    EXPECT_EQ(screen.MinReward.value(), 3);
    EXPECT_TRUE(screen.CustomTarget);
    // 59 lies past what the points allow, so the start is held at the limit. SetBestAsTarget then
    // drops the manual choice and takes the handle back to that limit as well.
    screen.UserMinReward = 59;
    screen.SetManualLeftTarget();
    EXPECT_EQ(screen.MinReward.value(), std::min(2 * points, SCALE_END));
    screen.SetBestAsTarget();
    EXPECT_FALSE(screen.CustomTarget);
    EXPECT_EQ(screen.UserMinReward.value(), std::min(2 * points, SCALE_END));
}

TEST_F(LevelUpScreen, TheRolledRewardIsTheOneThatTheServerGrants)
{
    PlayAs({.Level = 4, .Money = 1e10, .Factories = {{"Wood", 20}}});
    // Picked at the edges of the segments: 26 is the last lore and 27 the first Wood, 33 the last
    // double lore and 34 the first token. 60 is the end of the scale, and 75 beyond it still gives
    // the last reward.
    const struct {
        int Position;
        QString Type;
    } cases[] = {{0, u"Lore"_s},
                 {1, u"Lore"_s},
                 {26, u"Lore"_s},
                 {27, u"Wood"_s},
                 {33, u"DoubleLore"_s},
                 {34, u"TokenApprentice"_s},
                 {60, u"TokenApprentice"_s},
                 {75, u"TokenApprentice"_s}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Position);
        HoldReward(expected.Position);
        const RewardEntry* entry = Screen().CurrentRewardEntry;
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->RewardType(), expected.Type);
        // Screen and rule must name the same reward for a position, or the player would be shown
        // one thing and granted another.
        EXPECT_EQ(entry->RewardType(), RewardAt(*MetaManager::Instance->GetCoreRewards(), expected.Position));
        EXPECT_FALSE(Screen().ShowResetSummary);
        // The window for a reroll starts one past the held position: 26 gives 27, while 75 is cut
        // to the end of the scale.
        EXPECT_EQ(Screen().MinReward.value(), std::min(expected.Position + 1, SCALE_END));
        EXPECT_NEAR(ChanceSum(), 1, 1e-6);
        EXPECT_TRUE(Ingame::Instance->ActiveView().PopupContext->MoveAlongPopup)
            << "a held reward keeps the screen open";
    }
}

TEST_F(LevelUpScreen, ARefusedLevelUpOffersItsOptionsAgain)
{
    PlayAs({.Level = 3, .Money = 1e8, .Factories = {{"Wood", 20}}});
    HoldReward(10);
    MoveAlongContext& screen = Screen();
    screen.OnTakeReward();
    // Set up only after the reward is held and taken, and only for this path, so the level-up
    // alone fails.
    Http.On(u"/resetgame"_s, 500, "");
    // The panel goes at once, before the answer is in. The error has to bring it back, or the
    // player would sit before a held reward with nothing to choose.
    screen.ExecuteLevelupWithoutBonus();
    EXPECT_FALSE(screen.ShowResetPanel);
    ASSERT_TRUE(PassUntil([] { return !Ingame::Instance->MetaContext->TransactionInProgress; }));
    Frame();

    EXPECT_TRUE(screen.ShowResetPanel);
    EXPECT_TRUE(Ingame::Instance->Running);
    EXPECT_TRUE(Ingame::Instance->ActiveView().PopupContext->MoveAlongPopup);
    EXPECT_TRUE(Ingame::Instance->MetaContext->TransactionPopup);
    EXPECT_EQ(Workshop().Score.Level(), 3);
}

TEST_F(LevelUpScreen, ALevelUpThatBringsNothingIsRolledOnlyOnceConfirmed)
{
    // Right after a level-up: no money yet, so no points and no lore.
    PlayAs({.Level = 2, .Money = 5, .Factories = {{"Wood", 1}}});
    Frame();
    MoveAlongContext& screen = Screen();
    ASSERT_EQ(screen.PointsOnReset.value(), 0);
    ASSERT_TRUE(screen.BringsNothing);
    // An index below zero means that nothing has been rolled; 0 is already a valid position.
    const auto rolled = [] { return MetaManager::Instance->GetCoreRewardIndex() >= 0; };

    screen.OnRollRequested();
    // Leaves time for the answer to a roll that was wrongly sent without a confirmation.
    Pass(1);
    EXPECT_TRUE(screen.ShowEmptyRollWarning);
    EXPECT_FALSE(rolled()) << "nothing is rolled before the player confirms";
    screen.OnCancelEmptyRoll();
    EXPECT_FALSE(screen.ShowEmptyRollWarning);
    // The question is raised again and this time left unanswered, to see that it does not outlast
    // the popup.
    screen.OnRollRequested();
    Ingame::Instance->ActiveView().PopupContext->OnLevelup(false);
    EXPECT_FALSE(screen.ShowEmptyRollWarning) << "the screen opens again without the warning";

    screen.OnRollRequested();
    screen.OnConfirmEmptyRoll();
    ASSERT_TRUE(PassUntil(rolled));
    Frame();
    EXPECT_FALSE(screen.ShowEmptyRollWarning);
    EXPECT_FALSE(screen.ShowResetSummary);
}

TEST_F(LevelUpScreen, AnEventLevelUpWithoutPointsBringsItsPrizeButAsksFirst)
{
    // At an event's gem level the prize lies low on the scale, inside the frame of a level-up without points.
    PlayAs({.Level = 8, .Event = u"Running"_s, .EventFactories = {{u"Wheat"_s, 1}}});
    // The level given to PlayAs is the main game's. The event has a level of its own in the
    // player's record, so it is edited there and fetched with a refresh.
    Server.Edit(PlatformManager::Instance->UserId(), [](const auto& visit) { visit.Player.EventGame.Level = 5; });
    bool done = false;
    MetaManager::Instance->Refresh([&](bool) { done = true; });
    ASSERT_TRUE(PassUntil([&] { return done; }));
    Ingame::Instance->SetActiveGameTab(Ingame::EVENT_TAB);
    Pass(1);
    ASSERT_TRUE(Ingame::Instance->EventModel);
    MoveAlongContext& screen = *Ingame::Instance->EventGameViewContext->MoveAlongContext;
    ASSERT_EQ(screen.Level.value(), 5);
    ASSERT_EQ(screen.PointsOnReset.value(), 0);
    const RewardEntry* gems = nullptr;
    for (const RewardEntry* entry : screen.Rewards)
        gems = entry->RewardType() == u"Gems" ? entry : gems;
    ASSERT_TRUE(gems);
    // With a chance of zero the gems would lie outside the frame, and the checks below would prove
    // nothing about a prize within reach.
    ASSERT_GT(gems->Chance.value(), 0);

    EXPECT_FALSE(screen.BringsNothing) << "the frame holds " << gems->Amount.value() << " gems";
    // It brings no level, and still empties the event's workshop.
    EXPECT_TRUE(screen.BringsNoLevel);
    // The question depends on the missing level and not on an empty prize, so it comes up although
    // gems can be won.
    screen.OnRollRequested();
    EXPECT_TRUE(screen.ShowEmptyRollWarning);
    screen.OnConfirmEmptyRoll();
    // The event keeps its rolled position apart from the core game's, so it has to be read from
    // its own index.
    EXPECT_TRUE(PassUntil([] { return MetaManager::Instance->GetEventRewardIndex() >= 0; }));
}

// Short of the next level, the points are banked toward it: the screen says how many are still missing, and the roll
// waits for the player to confirm it until the level comes within reach.
TEST_F(LevelUpScreen, ALevelUpShortOfTheNextLevelSaysWhatIsMissingAndAsksFirst)
{
    // Level 4 needs 7 points: 1 banked and 3 from $1,000,000.
    PlayAs({.Level = 4, .Points = 1, .Money = 1e6, .Factories = {{"Wood", 20}}});
    Frame();
    MoveAlongContext& screen = Screen();
    ASSERT_EQ(screen.PointsOnReset.value(), 3);
    EXPECT_FALSE(screen.BringsNothing);
    EXPECT_TRUE(screen.BringsNoLevel);
    // 7 needed, less 1 banked and 3 from this level-up, leaves 3.
    EXPECT_EQ(screen.PointsToNextLevel.value(), 3);
    EXPECT_GT(screen.LoreOnReset.value(), 0);

    screen.OnRollRequested();
    Pass(1);
    EXPECT_TRUE(screen.ShowEmptyRollWarning);
    EXPECT_LT(MetaManager::Instance->GetCoreRewardIndex(), 0) << "nothing is rolled unconfirmed";

    // $1,000,000,000 brings 6 points, and with the banked one the level.
    Workshop().ReplaceMoney(1e9);
    // Now 1 + 6 = 7 reaches the level. The update withdraws the open question without an answer
    // from the player, and the next request rolls at once.
    Pass(1);
    EXPECT_FALSE(screen.BringsNoLevel);
    EXPECT_EQ(screen.PointsToNextLevel.value(), 0);
    EXPECT_FALSE(screen.ShowEmptyRollWarning) << "the question goes once the level is in reach";
    screen.OnRollRequested();
    EXPECT_FALSE(screen.ShowEmptyRollWarning);
    EXPECT_TRUE(PassUntil([] { return MetaManager::Instance->GetCoreRewardIndex() >= 0; }));
}

TEST_F(LevelUpScreen, TheEmptyRollWarningGoesOnceTheLevelUpBringsPoints)
{
    PlayAs({.Level = 2, .Money = 5, .Factories = {{"Wood", 1}}});
    Frame();
    MoveAlongContext& screen = Screen();
    screen.OnRollRequested();
    ASSERT_TRUE(screen.ShowEmptyRollWarning);

    Workshop().ReplaceMoney(1e10);
    // Withdrawing the question is not consent: the warning goes, but the index stays below zero
    // because the player has not asked again.
    Pass(1);
    ASSERT_GT(screen.PointsOnReset.value(), 0);
    EXPECT_FALSE(screen.ShowEmptyRollWarning) << "no warning of +0 points beside the points it now brings";
    EXPECT_LT(MetaManager::Instance->GetCoreRewardIndex(), 0) << "nothing is rolled meanwhile";
}

TEST_F(LevelUpScreen, ARollThatBringsPointsGoesAtOnceAndLandsInItsFrame)
{
    PlayAs({.Level = 4, .Money = 1e10, .Factories = {{"Wood", 20}}});
    Frame();
    MoveAlongContext& screen = Screen();
    ASSERT_FALSE(screen.BringsNothing);
    // Kept as a number, because the window moves on once the roll is in.
    const double start = screen.MinReward;
    screen.OnRollRequested();
    EXPECT_FALSE(screen.ShowEmptyRollWarning);
    ASSERT_TRUE(PassUntil([] { return MetaManager::Instance->GetCoreRewardIndex() >= 0; }));
    Frame();
    // The layout draws the frame of the roll from these, and the next window is the reroll's.
    EXPECT_EQ(screen.OldMinReward.value(), start);
    // The left edge is not part of the frame and the right edge is: a window that starts at 12
    // gives 13 at the earliest.
    EXPECT_GT(screen.CurrentReward.value(), screen.OldMinReward.value());
    EXPECT_LE(screen.CurrentReward.value(), screen.OldMaxReward.value());
    EXPECT_EQ(screen.MinReward.value(), std::min(screen.CurrentReward.value() + 1, double(SCALE_END)));
}

TEST_F(LevelUpScreen, AfterALevelUpTheSidePanelShowsWhereToBuild)
{
    // Both cases begin on Multipliers. A level-up with a reset turns the panel to Products, where
    // building starts again; one that skips the reset leaves the player's tab alone.
    const struct {
        bool SkipReset;
        QString Tab;
    } cases[] = {{false, u"Products"_s}, {true, u"Multipliers"_s}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.SkipReset);
        // A new game for each case, so that the second level-up also goes from 3 to 4.
        PlayAs({.Level = 3, .Money = 1e8, .Factories = {{"Wood", 20}}, .Gems = 500});
        GameViewContext& view = Ingame::Instance->ActiveView();
        view.SetSidePanelTab(u"Multipliers"_s);
        HoldReward(10);
        Screen().OnTakeReward();
        Screen().ExecuteLevelup(expected.SkipReset, false, false);
        ASSERT_TRUE(PassUntil([] { return !Ingame::Instance->MetaContext->TransactionInProgress; }));
        Frame();
        ASSERT_EQ(Workshop().Score.Level(), 4);
        EXPECT_EQ(view.SidePanelTab.value(), expected.Tab);
    }
}

TEST_F(LevelUpScreen, AGuestLevelsUpOnTheDevice)
{
    // Has to be set before Play, which then starts the game for a guest.
    Settings.Offline = true;
    Play();
    ASSERT_TRUE(Ingame::Instance->IsGuestUser);
    Workshop().ReplaceMoney(20'000);
    Pass(1);
    // A guest's scale has lore as its single reward, and that is the current one without a roll.
    EXPECT_EQ(Screen().Rewards.Count(), 1);
    ASSERT_TRUE(Screen().CurrentRewardEntry);
    EXPECT_EQ(Screen().CurrentRewardEntry.value()->RewardType(), LORE);
    ASSERT_TRUE(Screen().EnoughXP);

    // Not the server's level-up, which would answer a guest at once and reset nothing.
    Screen().ExecuteLevelup(false, false, false);
    // Ingame::Instance may be null while the game is set up again, so it is tested before its view
    // is read.
    ASSERT_TRUE(PassUntil([] { return Ingame::Instance && Ingame::Instance->GameViewContext.value(); }));
    Pass(1);
    EXPECT_EQ(Workshop().Score.Level(), 2);
    EXPECT_EQ(Screen().Level.value(), 2);
    EXPECT_LT(Workshop().Money, 20'000);
}

TEST_F(LevelUpScreen, TheWelcomeBackTellsAndDoublesWhatWasMade)
{
    PlayAs({.Level = 5, .Factories = {{"Wood", 30}, {"Club", 10}}, .Vendors = 2});
    // The button belongs to the selected factory, so each is selected first. With two vendors in
    // all, Wood must leave one for Club, which is checked below.
    for (const QString& product : {u"Wood"_s, u"Club"_s}) {
        Ingame::Instance->ActiveView().Select(product);
        Ingame::Instance->ActiveView()
            .SelectedFactoryContext.value()
            ->FactoryContext->StorageContext->QuicklyIncreaseVendors();
    }
    Pass(2);
    ASSERT_EQ(Workshop().GetFactory(u"Club"_s)->PlacedVendors(), 1);
    // Ends the session, comes back after the given seconds and waits until the game runs. The
    // summary belongs to the game just started, so a pointer from an earlier call must not be used
    // after the next one.
    const auto away = [&](double seconds) {
        Restart(seconds);
        PassUntilRunning();
        Frame();
        return Ingame::Instance->ActiveView().OfflinePopupContext.Get();
    };

    OfflinePopupContext* summary = away(30);
    ASSERT_TRUE(Ingame::Instance->ActiveView().PopupContext->ShowOfflineSummary);
    EXPECT_FALSE(summary->ShowDoubleBonusOffer) << "half a minute earns no video";
    EXPECT_EQ(summary->HeaderLocaKey.value(), u"WelcomeBack");

    summary = away(3600);
    ASSERT_TRUE(summary->ShowDoubleBonusOffer);
    // A copy, because closing the popups clears LastOfflineData.
    const GameModel::OfflineData data = *Workshop().LastOfflineData;
    ASSERT_GT(data.VendorRevenue, 0);
    EXPECT_FALSE(summary->MadeWithoutSales);
    EXPECT_TRUE(summary->RevenueAlreadyIn) << "the money came in with the catch-up, before Collect";
    const QString timeAway = summary->TimeSinceLastSession;
    const double money = Workshop().Money;
    // The catch-up has paid the revenue already, so doubling adds it one more time: 100 earned
    // means 100 on top, not 200. A second call must add nothing.
    summary->ApplyDoubleOfflineBonus();
    EXPECT_DOUBLE_EQ(Workshop().Money, money + data.VendorRevenue);
    EXPECT_FALSE(summary->ShowDoubleBonusOffer);
    EXPECT_EQ(summary->VendorRevenue.value(), summary->DoubleRevenue.value());
    EXPECT_TRUE(summary->DoubleApplied);
    EXPECT_EQ(summary->TimeSinceLastSession.value(), timeAway) << "the time away is not doubled";
    EXPECT_NE(summary->DoubleTime.value(), timeAway);
    summary->ApplyDoubleOfflineBonus();
    EXPECT_DOUBLE_EQ(Workshop().Money, money + data.VendorRevenue) << "only once";
    // A frame updates the summary, and the offer must not come back with it.
    Frame();
    EXPECT_FALSE(summary->ShowDoubleBonusOffer);

    Ingame::Instance->ActiveView().PopupContext->OnCloseAllPopups();
    EXPECT_FALSE(Workshop().LastOfflineData);

    // A time warp of any length earns no video.
    Workshop().TimeWarp = 7200;
    // The warp is carried out as time passes and shown in the same summary under another heading.
    // Its two hours are longer than the absence that earned an offer above, and still bring none.
    Pass(1);
    ASSERT_TRUE(Ingame::Instance->ActiveView().PopupContext->ShowOfflineSummary);
    EXPECT_EQ(summary->HeaderLocaKey.value(), u"TimeWarp");
    EXPECT_FALSE(summary->ShowDoubleBonusOffer);
}

TEST_F(LevelUpScreen, ATimeWarpTellsOnlyWhatItBrought)
{
    PlayAs({.Level = 5, .Factories = {{"Wood", 30}}});
    Restart(2 * 86'400);
    PassUntilRunning();
    Frame();
    OfflinePopupContext& summary = *Ingame::Instance->ActiveView().OfflinePopupContext;
    // The gems come in some time after the game is running, so they are awaited rather than
    // expected after a fixed number of frames.
    ASSERT_TRUE(PassUntil([] { return PremiumManager::EarnedCurrencySinceLastRefresh() > 0; }));
    Frame();
    EXPECT_EQ(summary.EarnedFreeGems.value(), PremiumManager::EarnedCurrencySinceLastRefresh())
        << "the daily gems came in while the player was away";

    Ingame::Instance->ActiveView().PopupContext->OnCloseAllPopups();
    Workshop().TimeWarp = 7200;
    Pass(1);
    ASSERT_TRUE(Ingame::Instance->ActiveView().PopupContext->ShowOfflineSummary);
    // The gems of the absence are still counted here. The summary has to leave them out, or they
    // would look like something the time warp brought.
    ASSERT_GT(PremiumManager::EarnedCurrencySinceLastRefresh(), 0);
    EXPECT_EQ(summary.EarnedFreeGems.value(), 0);
}

TEST_F(LevelUpScreen, AWelcomeBackWithNothingSoldPointsToTheStoredGoods)
{
    PlayAs({.Level = 2, .Factories = {{"Wood", 10}}});
    Restart(3600);
    PassUntilRunning();
    Frame();
    const OfflinePopupContext& summary = *Ingame::Instance->ActiveView().OfflinePopupContext;
    // Without vendors the goods pile up and no money comes in. There is still something to double,
    // so the offer stands and the summary speaks of goods.
    ASSERT_TRUE(summary.ShowDoubleBonusOffer);
    ASSERT_GT(Workshop().LastOfflineData->ProducedItems, 0);
    EXPECT_EQ(Workshop().LastOfflineData->VendorRevenue, 0);
    EXPECT_TRUE(summary.MadeWithoutSales) << "the video doubles goods, not the $0 earned";
    EXPECT_FALSE(summary.RevenueAlreadyIn);
}

TEST_F(LevelUpScreen, AWelcomeBackToABoardThatMadeNothingOffersNoVideo)
{
    // The level-up took the board down to its empty factory places.
    PlayAs({.Level = 3, .Money = 20, .Factories = {{"Wood", 0}}});
    // Wood stands at level 0, so 19 minutes produce nothing. The absence is reported all the same,
    // but an offer needs something to double.
    Restart(19 * 60);
    PassUntilRunning();
    Frame();
    ASSERT_TRUE(Ingame::Instance->ActiveView().PopupContext->ShowOfflineSummary) << "the absence is still told";
    const GameModel::OfflineData data = *Workshop().LastOfflineData;
    ASSERT_EQ(data.ProducedItems + data.SoldItemsByVendors + data.VendorRevenue, 0);
    EXPECT_FALSE(Ingame::Instance->ActiveView().OfflinePopupContext->ShowDoubleBonusOffer);
}

} // namespace
} // namespace wrenfall
