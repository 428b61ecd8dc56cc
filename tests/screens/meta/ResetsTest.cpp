/*
 * Covers the two ways to start over: a conversion, free or paid with gems, which goes on with the
 * same player, and a hard reset, which deletes the game and then quits. Calls to the server take
 * time, so the tests start one, see that a transaction is marked as running, and pass time until
 * it ends. The outcome is then compared in the server's record, the local managers, the tracked
 * events and the save file. A failed reset has to leave all of the game in place, and a guest's is
 * done without waiting for an answer.
 */
#include "backend/game/Player.h"
#include "engine/Engine.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/resets/HardResetContext.h"
#include "screens/meta/resets/MetaResetPopupContext.h"
#include "screens/shop/purchase/GemPurchaseRewardContext.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"
#include "support/Tracked.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

/// The entries of that event alone.
QRegularExpression Event(const QString& name) { return QRegularExpression(u"^"_s + name + u"( |$)"_s); }

// Has no player of its own: each test starts with PlayAs or Play, and the accessors may be used
// only after that, since they go through the running game.
class ResetsTest : public testing::Test, public TestGame {
protected:
    static MetaContext& Meta() { return *Ingame::Instance->MetaContext; }
    static MetaResetPopupContext& Conversion() { return *Meta().MetaResetPopupContext; }
    static HardResetContext& HardReset() { return *Meta().HardResetContext; }

    void ShowMetaTab()
    {
        Ingame::Instance->SetActiveGameTab(Ingame::META_TAB);
        // The conversion's numbers are brought up to date by a frame, so one has to pass after the
        // tab, or later the level, has changed.
        Frame();
    }

    // Looks at the disk itself, not at what the game believes to have saved.
    bool HasSave() const { return QFileInfo::exists(Folder.filePath(u"save.dat"_s)); }
};

TEST_F(ResetsTest, APremiumConversionKeepsAllButThirtyLevels)
{
    PlayAs({.Level = 25, .AlltimeLore = 90'000});
    ShowMetaTab();
    EXPECT_EQ(Conversion().PremiumLevelAfterRestart.value(), 1);
    EXPECT_FALSE(Conversion().ShowLevelTooLow);
    EXPECT_FALSE(Conversion().ShowNoPositiveEffect);
    // Thirty levels are taken off, but never below level 1: 31 gives 1, 32 gives 2 and 100 gives
    // 70. The player's 25 above would fall below zero and gives 1 as well.
    for (const auto& [level, restart] : std::vector<std::pair<int, int>>{{31, 1}, {32, 2}, {100, 70}}) {
        Ingame::Instance->CoreModel->Score.SetLevel(level);
        Frame();
        EXPECT_EQ(Conversion().PremiumLevelAfterRestart.value(), restart) << level;
    }
}

TEST_F(ResetsTest, AConversionWithoutGainOrAtALowLevelIsWarnedOf)
{
    PlayAs({.Level = 8});
    ShowMetaTab();
    EXPECT_TRUE(Conversion().ShowLevelTooLow);
    EXPECT_TRUE(Conversion().ShowNoPositiveEffect);
}

TEST_F(ResetsTest, AFreeConversionRaisesTheRateAndReturnsToTheWorkshop)
{
    const QString id = PlayAs({.Level = 25, .AlltimeLore = 90'000});
    // Read before the conversion, since the server's record is changed by it.
    const int rate = Server.PlayerRecord(id).PointsToLore;
    ShowMetaTab();
    Meta().OnMetaResetClicked();
    ASSERT_TRUE(Meta().MetaResetPopup);
    Conversion().ExecuteMetaReset();
    EXPECT_FALSE(Meta().MetaResetPopup);
    EXPECT_TRUE(Meta().TransactionInProgress);

    ASSERT_TRUE(PassUntil([] { return !Meta().TransactionInProgress; }));
    EXPECT_GT(Server.PlayerRecord(id).PointsToLore, rate);
    // The client has to have taken over the new rate by the time the transaction is over, not at
    // some later refresh.
    EXPECT_EQ(MetaManager::Instance->GetPointsToLore(), Server.PlayerRecord(id).PointsToLore);
    EXPECT_EQ(Ingame::Instance->ActiveGameTab.value(), Ingame::CORE_TAB);
    // Event matches whole names from the start of an entry, so a PremiumMetaReset would not be
    // counted here as a MetaReset.
    EXPECT_EQ(Tracked().filter(Event(u"MetaReset"_s)).size(), 1);
    EXPECT_TRUE(Tracked().filter(Event(u"PremiumMetaReset"_s)).isEmpty());
}

TEST_F(ResetsTest, AGemConversionNamesItsVariantToTheServer)
{
    const QString id = PlayAs({.Level = 40, .Gems = 500, .AlltimeLore = 90'000});
    ShowMetaTab();
    Conversion().PremiumMetaReset->OnPurchaseClicked();
    ASSERT_TRUE(PassUntil([] { return !Meta().TransactionInProgress; }));
    // Guards the call of back() below, which needs at least one request.
    ASSERT_FALSE(Http.Sent(u"resetmeta"_s).empty());
    EXPECT_TRUE(Http.Sent(u"resetmeta"_s).back().Body.contains("Premium"));
    EXPECT_LT(Server.PlayerRecord(id).Inventory.PremiumCurrency, 500);
    // A gem conversion is tracked under both names, once each, where the free one leaves only
    // MetaReset.
    EXPECT_EQ(Tracked().filter(Event(u"PremiumMetaReset"_s)).size(), 1);
    EXPECT_EQ(Tracked().filter(Event(u"MetaReset"_s)).size(), 1);
}

TEST_F(ResetsTest, AHardResetDeletesEverythingAndQuitsTenSecondsLater)
{
    PlayAs({.Level = 20});
    Meta().OnHardResetClicked();
    // Ticked and then cancelled, so that the second opening has an old tick to get rid of.
    HardReset().OnHardResetCheckedChanged(true);
    HardReset().OnCancel();
    Meta().OnHardResetClicked();
    EXPECT_FALSE(HardReset().HardResetChecked) << "the box is new with every opening";

    HardReset().OnHardReset();
    EXPECT_TRUE(MetaManager::TransactionInProgress()) << "no other call goes out meanwhile";
    // Time passes in small steps here, so that the popup is noticed close to the moment it
    // appears. The ten seconds are counted from then: no quit after 9.5, but one after 10.1.
    ASSERT_TRUE(PassUntil([] { return Meta().TransactionPopup.value(); }, 20, 0.01f));
    EXPECT_FALSE(Meta().TransactionInProgress);
    EXPECT_FALSE(HasSave());
    EXPECT_FALSE(Engine::Instance->QuitRequested);
    Pass(9.5);
    EXPECT_FALSE(Engine::Instance->QuitRequested);
    Pass(0.6);
    EXPECT_TRUE(Engine::Instance->QuitRequested);
}

TEST_F(ResetsTest, AFailedHardResetKeepsTheGameAndSaysSo)
{
    PlayAs({.Level = 20});
    // The server answers the reset with an error, so nothing may be deleted on the client.
    Http.On(u"/hardreset"_s, 500, R"({"errorMessage": "down"})");
    Meta().OnHardResetClicked();
    HardReset().OnHardReset();
    ASSERT_TRUE(PassUntil([] { return Meta().TransactionPopup.value(); }));
    EXPECT_EQ(Meta().TransactionMessage.value(), Phrase(u"HardResetFailed"_s));
    EXPECT_FALSE(Meta().TransactionInProgress);
    // Both the screen's and the manager's mark have to be cleared, or the game would go on as if a
    // call were still under way.
    EXPECT_FALSE(MetaManager::TransactionInProgress());
    EXPECT_TRUE(Ingame::Instance->Running);
    EXPECT_TRUE(HasSave());
    // Longer than the ten seconds after which a successful reset quits.
    Pass(12);
    EXPECT_FALSE(Engine::Instance->QuitRequested);
}

TEST_F(ResetsTest, AGuestsHardResetDeletesTheLocalGame)
{
    Play();
    Pass(2);
    ASSERT_TRUE(MetaManager::IsGuest());
    // Asks for a save and waits for the file, so that its absence below proves a deletion and not
    // that nothing had been written yet.
    Ingame::Instance->ShouldSave = true;
    ASSERT_TRUE(PassUntil([this] { return HasSave(); }));
    HardReset().OnHardReset();
    // One frame is enough, as the test expects no round trip to the server for a guest.
    Frame();
    EXPECT_FALSE(HasSave());
    EXPECT_TRUE(Meta().TransactionPopup);
    Pass(11);
    EXPECT_TRUE(Engine::Instance->QuitRequested);

    Restart();
    PassUntilRunning();
    // Level 1 shows that the next start found nothing of the old game to load.
    EXPECT_EQ(Ingame::Instance->CoreModel->Score.Level(), 1);
}

} // namespace
} // namespace wrenfall
