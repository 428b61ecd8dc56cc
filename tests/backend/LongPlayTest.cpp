/*
 * Plays the game for long stretches the way a player would, and checks that client and server
 * still agree after level-ups, chores, restarts and absences. The hour-long test repeats one cycle
 * each minute: tend the workshop, reset if that gains a level, do one chore, perhaps restart, then
 * refresh and compare. The shorter tests cover moving to another device, a device clock put
 * forward, and a hard reset.
 */
#include "backend/BackendTest.h"

#include "hub/KynManager.h"
#include "model/economy/BlueprintRules.h"
#include "model/economy/FriendBoard.h"
#include "model/economy/PackRules.h"
#include "model/economy/ResetRewards.h"
#include "model/records/Options.h"
#include "screens/meta/MetaContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

using namespace testing;

class LongPlay : public BackendTest {
protected:
    // Tends the workshop before every step of 2 seconds, so 60 seconds make 30 rounds; an odd
    // number of seconds is rounded up to the next step.
    void PlayFor(double seconds)
    {
        for (double played = 0; played < seconds; played += 2) {
            TendWorkshop();
            Pass(2, 0.5f);
        }
    }

    /// One of what a player does beside the workshop, in turn: invest in the mentor, upgrade a blueprint, open a
    /// pack with a token or with gems, or use an item. Tells which it did, if any.
    QString DoChore(int turn)
    {
        // The hour starts with minute 1, so the order is upgrade, open, use, invest, and each
        // chore gets 15 turns. A turn in which nothing could be done gives an empty name.
        switch (turn % 4) {
        case 0: return InvestInMentor() ? u"invest"_s : QString();
        case 1: return UpgradeCheapestBlueprint() ? u"upgrade"_s : QString();
        case 2: return OpenAPack() ? u"open"_s : QString();
        default: return UseAnItem() ? u"use"_s : QString();
        }
    }

    bool InvestInMentor()
    {
        const FriendData mentor = FriendNamed(FriendData::NPC_MENTOR);
        if (!mentor.CanInvest)
            return false;
        const int rank = Ingame::Instance->Options->DynastyRank();
        // Takes the first cell in the window whose reward type is not cooling down, and invests
        // once per call. Which cells the window shows depends on the mentor's level and the
        // player's rank.
        for (int slot = 0; slot < FriendBoard::WINDOW_SLOTS; ++slot) {
            const FriendBoard::Cell cell = FriendBoard::Cell::InWindow(mentor.Level, rank, slot);
            if (PremiumManager::TimeUntilDailyRewardAvailale(FriendBoard::REWARD_TYPES[cell.TypeIndex()]) <= 0) {
                EXPECT_TRUE(Friend(u"Invest"_s, mentor.FriendsId, FriendBoard::Investment{cell}.ToString()));
                return true;
            }
        }
        return false;
    }

    bool UpgradeCheapestBlueprint()
    {
        std::shared_ptr<BlueprintTemplate> cheapest;
        for (const auto& [id, blueprint] : *Meta().GetBlueprints()) {
            // Blueprints at upgrade level 0 are passed over. Of two with the same price the first
            // stays chosen.
            if (blueprint->UpgradeLevel > 0
                && (!cheapest || blueprint->GetUpgradePrice() < cheapest->GetUpgradePrice()))
                cheapest = blueprint;
        }
        const int price = cheapest ? static_cast<int>(BlueprintRules::UpgradeCost(*cheapest, 1)) : 0;
        if (!cheapest || price > Lore())
            return false;
        // The call is not waited for, so true means that the upgrade was requested.
        Meta().UpgradeBlueprint(*cheapest, 1, price);
        return true;
    }

    bool OpenAPack()
    {
        const BoosterPackMap packs = Meta().GetCurrentBoosterPacks().value();
        for (const auto& [typeId, pack] : packs) {
            const auto& rewards = pack->Rewards.value();
            const auto hidden = std::ranges::find_if(rewards, &BoosterPackReward::IsHidden);
            // A pack with tokens is opened with a token. One without is opened with gems, provided
            // that the player can pay its price; otherwise the search goes on to the next pack.
            const bool withGems = pack->Tokens <= 0;
            if (hidden != rewards.end() && (!withGems || PremiumManager::GetProductPrice(typeId) <= Gems())) {
                const int index = static_cast<int>(hidden - rewards.begin());
                // A fatal ASSERT needs a function returning void, so the helpers that return bool
                // use EXPECT.
                EXPECT_TRUE(
                    Call([&](auto done) { Meta().OpenBoosterPackReward(pack->UniqueId, index, withGems, {}, done); }));
                return true;
            }
        }
        return false;
    }

    static bool UseAnItem()
    {
        // A copy, since the use changes the stock.
        const Dictionary<int> stock = PremiumManager::Inventory()->ItemInventory;
        for (const auto& [item, count] : stock) {
            if (count > 0 && (item.startsWith(u"TimeWarp") || item.contains(u"Bonus"))) {
                Meta().UseItem(CORE_GAME, item, 1, 0);
                return true;
            }
        }
        return false;
    }

    void Register()
    {
        Play();
        // Registration happens while the game is played, so this waits for up to 100 rounds of 4
        // seconds, 400 seconds in all.
        for (int round = 0; round < 100 && MetaManager::IsGuest(); ++round)
            PlayFor(4);
        ASSERT_FALSE(MetaManager::IsGuest());
        ASSERT_TRUE(Refresh());
    }
};

TEST_F(LongPlay, AnHourOfLevelUpsAndRestartsStaysInStep)
{
    ASSERT_NO_FATAL_FAILURE(Register());
    EXPECT_TRUE(KynManager::Instance->KynUser->FindSavegame(u"drel"_s, UserId()));
    EXPECT_EQ(Meta().GetBlueprints()->Count(), 60);

    QStringList chores;
    int levelUps = 0;
    int restarts = 0;
    for (int minute = 1; minute <= 60; ++minute) {
        SCOPED_TRACE(minute);
        PlayFor(60);
        // Resets only when that raises the level. The bonus alternates, beginning with Video.
        if (Core().Score.GetLevelAfterReset(false) > Core().Score.Level()) {
            ASSERT_TRUE(Roll(CORE_GAME, ResetRewards::NextMinReward(-1, Core().Score.PointsOnReset())));
            ASSERT_TRUE(Reset(CORE_GAME, levelUps++ % 2 == 0 ? u"Video" : u"None"));
        }
        if (const QString chore = DoChore(minute); !chore.isEmpty())
            chores << chore;

        ExpectAgreement();
        const double playTime = Core().Score.SecondsAfterFirstStart;
        // Within the hour no minute falls under two of these cases, as 5 times 13 is already 65.
        // The multiples of 13 restart after 6.5, 13, 19.5 and 26 hours; with the 12 multiples of 5
        // that makes 16 restarts.
        if (minute % 13 == 0)
            Replay(minute * HOUR / 2);
        else if (minute % 17 == 0)
            GoAway(3 * HOUR);
        else if (minute % 5 == 0)
            Replay();
        restarts += minute % 5 == 0 || minute % 13 == 0 ? 1 : 0;
        ASSERT_TRUE(Refresh());
        EXPECT_GE(Core().Score.SecondsAfterFirstStart, playTime);
        ExpectAgreement();
        // Stops at the first minute that fails, as later ones would repeat the same disagreement.
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_GE(Core().Score.Level(), 4);
    EXPECT_GE(levelUps, 3);
    EXPECT_GE(restarts, 10);
    // Each kind of errand came round more than once.
    for (const QString& chore : {u"invest"_s, u"upgrade"_s, u"open"_s, u"use"_s})
        EXPECT_GE(chores.count(chore), 2) << chore.toStdString();
}

TEST_F(LongPlay, AnotherDeviceOfTheAccountCarriesOnWithTheWorkshopAndTheOptions)
{
    const QString player = PlayAs({.Level = 3});
    Core().ReplaceMoney(98765);
    Ingame::Instance->Options->SetPortrait(12);
    // The first save of a new session may still be on its way; the player's own waits for it.
    ASSERT_TRUE(PassUntil([] { return !DrelMain::Instance->HasPendingWork(); }));
    ASSERT_TRUE(Call([](auto done) { DrelMain::Instance->Save(true, done); }));
    const auto account = KynManager::Instance->KynUser;

    UseDevice(u"second"_s);
    // Written before the first start on the new device, so that the game signs in with the
    // existing account instead of a new one.
    DataFolder(Folder.path(), Clock)
        .Write(u"vessahubAuth.dat"_s, Format(u"{0};{1}", account->id, account->authToken).toUtf8());
    Play();
    EXPECT_EQ(UserId(), player);
    EXPECT_EQ(Core().Money, 98765);
    EXPECT_EQ(Ingame::Instance->Options->Portrait(), 12);
    ExpectAgreement();
}

TEST_F(LongPlay, AClockPutForwardWhileOfflineIsFoundOut)
{
    PlayAs({.Level = 3});
    Quit();
    ShiftDeviceDate(10 * DAY);
    // With the server down there is nothing to compare the device's date with, so the ten days
    // count as played until the restart online.
    Server.Down();
    Play();
    ASSERT_GT(Core().Score.SecondsAfterFirstStart, 10 * DAY);

    Server.Up();
    Replay();
    EXPECT_LT(Core().Score.SecondsAfterFirstStart, DAY);
}

TEST_F(LongPlay, AHardResetLeavesNothingToComeBackTo)
{
    PlayAs({.Level = 9, .Friends = 1});
    const QString player = UserId();
    ASSERT_TRUE(Call([](auto done) { Meta().ExecuteHardReset(done); }));
    // Searches the whole dump for the player's id, so a mention left in the friend's records would
    // be found too.
    EXPECT_THAT(DatabaseDump().filter(player), IsEmpty());
    Replay();
    EXPECT_TRUE(MetaManager::IsGuest());
    EXPECT_EQ(Core().Score.Level(), 1);
}

} // namespace
} // namespace wrenfall
