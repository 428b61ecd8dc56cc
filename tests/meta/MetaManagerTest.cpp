/*
 * Drives MetaManager against scripted HTTP routes and simulated time, without a real server. A
 * test sets the answer of a route, calls MetaManager and lets time pass so that the answer can
 * arrive. Then it checks the stored record, the requests sent, and the two logs that the fixture
 * keeps of callback answers and out-of-sync reports. Routes stay as set until they are set again,
 * so the order of route changes and calls matters.
 */
#include "model/GameModel.h"
#include "model/LoreConversion.h"
#include "support/TestStorage.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using testing::ElementsAre;

struct MetaManagerTest : testing::Test, TestStorage {
    MetaManagerTest()
    {
        Meta().SetOnOutOfSyncCallback([this](bool) { ++outOfSync; });
    }

    // Each use appends one entry to the shared answers list, so the order of the entries shows the
    // order in which the calls were answered.
    OnServerAnswerCallback Noted()
    {
        return [this](bool success) { answers.push_back(success); };
    }

    // The members are spliced into the answer as raw JSON, which is why a non-empty argument ends
    // with a comma. The route keeps this answer afterwards, so later refreshes receive it too.
    void RefreshWith(const QByteArray& members)
    {
        Http.On(loadMeta, 200, MetaJson(members));
        Meta().Refresh();
        Pass(0.2);
    }

    void SetNoRedErrorScreen(bool value)
    {
        Http.On(u"/config"_s, 200, value ? R"({"NoRedErrorScreen":true})" : R"({"NoRedErrorScreen":false})");
        Constants::Instance->RefreshRemoteConfig();
        // The setting comes over HTTP as well, so time has to pass before the code under test can
        // see it.
        Pass(0.5);
    }

    const QString loadMeta = u"/loadmeta"_s;
    std::vector<bool> answers;
    int outOfSync = 0;
};

TEST_F(MetaManagerTest, WithoutARecordEveryQueryHasItsDefaultAndAGuestSucceedsWithoutARequest)
{
    EXPECT_FALSE(MetaManager::IsInitialized());
    Storage().SetUser(u"0"_s, {}, {});
    EXPECT_TRUE(MetaManager::IsInitialized());
    EXPECT_EQ(Meta().GetPointsToLoreWithPremium(), 10);
    EXPECT_EQ(Meta().GetCoreRewardIndex(), -1);
    EXPECT_FALSE(Meta().GetBlueprints() || Meta().GetFriends() || Meta().GetActiveEvent() || Meta().GetEventRewards());

    Meta().Refresh(Noted());
    Meta().RollResetGame(CORE_GAME, 0, Noted());
    Meta().ExecuteHardReset(Noted());
    // This call takes no callback, so only the other three add to the answers checked below.
    Meta().SellBlueprint(u"a"_s, 1);
    Pass(2);
    EXPECT_THAT(answers, ElementsAre(true, true, true));
    EXPECT_THAT(Http.Sent(u"/mobile/"_s), ElementsAre());
}

TEST_F(MetaManagerTest, AnAnswerKeepsThePartsItLacksAndLeavesTheOldRecordWhole)
{
    RefreshWith(R"("Blueprints":{"a":{"Name":"Plank"}},"Friends":{"f":{"Level":3}},"MinVersion":"2",
                   "CoreGameMeta":{"Level":4},"ActiveEventData":{"Name":"Frost"},)");
    const auto friends = Meta().GetFriends();
    const auto blueprint = Meta().GetAutoUnlockBlueprint(u"Plank"_s);

    // An answer without any parts keeps blueprints, friends, core level and event, but the minimum
    // version is gone: it is not carried over.
    RefreshWith("");
    EXPECT_EQ(Meta().MetaVersion, 2);
    EXPECT_EQ(Meta().GetBlueprints()->At(u"a"_s), blueprint);
    EXPECT_EQ(Meta().GetFriends()->Count(), 1);
    EXPECT_EQ(Meta().GetCoreLevel(), 4);
    EXPECT_TRUE(Meta().GetActiveEvent());
    EXPECT_TRUE(Meta().GetMinVersion().isNull());

    RefreshWith(R"("Blueprints":{},"Friends":{},"ActiveEventData":{"Name":""},)");
    EXPECT_FALSE(Meta().GetActiveEvent());
    // The friends and the blueprint were fetched from the first record, which two later answers
    // have followed. Both must remain usable for callers that still hold them.
    EXPECT_EQ(friends->At(u"f"_s).Level, 3);
    Meta().UpgradeBlueprint(*blueprint, 1, 10);
    EXPECT_EQ(Meta().GetCurrentLore(), 100);
}

TEST_F(MetaManagerTest, AServerGameIsOfferedAndItsRefusalDropsTheWholeAnswer)
{
    std::vector<bool> forced;
    bool refuses = false;
    int inventories = 0;
    Meta().SetOnPremiumUpdatedFromServerCallback([&](auto) { ++inventories; });
    Meta().SetOnGameUpdatedFromServerCallback([&](auto core, auto event, float age, float eventAge, bool force) {
        EXPECT_TRUE(core->Money == 8 && !event);
        EXPECT_FLOAT_EQ(age + eventAge, 6);
        forced.push_back(force);
        // Returning true refuses the offered game, which turns the whole answer into a failure.
        return refuses;
    });
    const QByteArray members = R"("PremiumInventory":{},"SavegameData":)" + ServerSave(Workshop(8).get()) + ',';

    Meta().NewUser();
    RefreshWith(members);
    const auto adopted = Meta().CurrentMetaData();
    EXPECT_TRUE(MetaManager::ReceivedServerSave());
    // The game and the inventory were handed to the callbacks and are not kept in the record as
    // well.
    EXPECT_FALSE(adopted->CoreGame || adopted->PremiumInventory);

    refuses = true;
    RefreshWith(members);
    // The offer is forced for the new user and not for the second answer.
    EXPECT_THAT(forced, ElementsAre(true, false));
    EXPECT_EQ(Meta().CurrentMetaData(), adopted);
    // The count stays at one because the inventory of the refused answer is not passed on. The
    // version reads 2 although the record is still the adopted one.
    EXPECT_EQ(inventories, 1);
    EXPECT_EQ(Meta().MetaVersion, 2);
    EXPECT_EQ(MetaManager::CurrentError(), u"Failed to update game from server!");

    // An answer that brings no save clears both the flag and the error of the refusal.
    RefreshWith("");
    EXPECT_FALSE(MetaManager::ReceivedServerSave() || MetaManager::HasError());
}

TEST_F(MetaManagerTest, AFailureIsIgnoredStoredOrReportedAsOutOfSync)
{
    struct Case {
        int Code;
        bool Running;
        bool NoRedErrorScreen;
        const char* Stored;
        int OutOfSync;
    };
    // The out-of-sync counter runs on through all rows, and the column is compared with that
    // total. It works because only the last row reports; a row added after it would have to count
    // that report too.
    const Case cases[] = {
        {0, true, false, "", 0},
        {409, true, false, "", 0},
        {403, false, false, "Code 403: Authentication failed!\n", 0},
        {200, true, true, "Empty response", 0},
        {500, true, false, "", 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Code);
        SetNoRedErrorScreen(each.NoRedErrorScreen);
        // Starts each row from a good answer, so that no error of the row before is still stored.
        RefreshWith("");
        const int version = Meta().MetaVersion;
        Host.Running = each.Running;
        Http.On(u"/updateboosterpack"_s, each.Code, "");
        answers.clear();
        Meta().DiscardBoosterPack(u"p"_s, Noted());
        // Long enough for the failed call and also for the refresh that being out of sync starts.
        Pass(1);

        EXPECT_THAT(answers, ElementsAre(false));
        EXPECT_EQ(MetaManager::CurrentError(), ToText(each.Stored));
        EXPECT_EQ(outOfSync, each.OutOfSync);
        EXPECT_EQ(Meta().MetaVersion, version + each.OutOfSync) << "being out of sync starts a refresh";
    }
}

TEST_F(MetaManagerTest, ARefreshThatFailsIsNotAskedAgainAtOnce)
{
    SetNoRedErrorScreen(false);
    RefreshWith("");
    Host.Running = true;
    Http.On(loadMeta, 500, "");
    const size_t sentBefore = Http.Sent(loadMeta).size();
    Meta().Refresh();
    // Leaves time for a third request to show itself. Two requests but one report means that the
    // second failure does not start another round, which would otherwise go on for as long as the
    // server fails.
    Pass(3);
    EXPECT_EQ(Http.Sent(loadMeta).size(), sentBefore + 2) << "the request and its one repetition";
    EXPECT_EQ(outOfSync, 1);
}

TEST_F(MetaManagerTest, OverlappingRefreshesShareOneRequestButNotAcrossUsers)
{
    Http.On(loadMeta, 200, MetaJson(R"("MinVersion":"old",)"));
    Meta().Refresh(Noted());
    Meta().Refresh(Noted());
    Pass(0.2);
    // The second call came before any answer, so it joins the pending request, and both callbacks
    // get their result from it.
    EXPECT_EQ(Http.Sent(loadMeta).size(), 1u);

    Meta().Refresh(Noted());
    // The user changes while a request is under way. Its callback is answered with false, and the
    // new user's refresh sends its own request instead of joining the old one.
    Storage().LocalStorage.ClearLocalData();
    Meta().NewUser();
    Http.On(loadMeta, 200, MetaJson(R"("MinVersion":"new",)"));
    Meta().Refresh(Noted());
    Pass(0.2);
    EXPECT_THAT(answers, ElementsAre(true, true, false, true));
    EXPECT_EQ(Meta().GetMinVersion(), u"new");

    Meta().Refresh();
    // Blocking calls ends the refresh that is under way, and the version stays where it was.
    Meta().SetBlockCalls(true);
    Pass(0.2);
    EXPECT_FALSE(Meta().RefreshInProgress());
    EXPECT_EQ(Meta().MetaVersion, 2);
}

TEST_F(MetaManagerTest, RefreshesEveryMinuteUnlessAnEventIsOnOrTheRecordIsOutdated)
{
    const Subscription update = Engine.Loop.EveryFrame([this](float delta) { Meta().Update(delta); });
    const auto refreshesWithin = [&](double seconds) {
        const std::size_t before = Http.Sent(loadMeta).size();
        Pass(seconds, 1);
        return Http.Sent(loadMeta).size() - before;
    };
    RefreshWith(R"("ActiveEventData":{"Name":"Frost","TimeToEndReview":2000},)");
    // Later answers no longer mention the event. The record keeps it, but its remaining time is
    // not renewed.
    Http.On(loadMeta, 200, MetaJson());
    EXPECT_EQ(refreshesWithin(1795), 0u);
    EXPECT_EQ(refreshesWithin(200), 1u);
    // The three spans end at 1795, 1995 and 2135 seconds, so only this one passes the 2000 seconds
    // of the event and sees the refreshes of every minute.
    EXPECT_EQ(refreshesWithin(140), 3u);
    Storage().OutdatedMeta = true;
    EXPECT_EQ(refreshesWithin(5), 1u);
}

TEST_F(MetaManagerTest, OptionsReachTheServerOnlyWhenItKeepsThem)
{
    Http.On(u"/mobile/"_s, 200, MetaJson(R"("Options":{"Portrait":1},)"));
    // This option is written to the local file but causes no request, unlike the portrait below,
    // which is among the options that the server sent.
    Host.Settings->SetTooltips(false);
    Meta().SaveOptions();
    Pass(0.2);
    EXPECT_TRUE(Engine.Files.Exists(u"options.dat"_s));
    EXPECT_THAT(Http.Sent(u"/saveoptions"_s), ElementsAre());

    Host.Settings->SetPortrait(7);
    Meta().SaveOptions(Noted());
    Meta().SaveOptions(Noted());
    Pass(0.2);
    EXPECT_THAT(answers, ElementsAre(true, true));
    // Two saves in a row share one request, yet both callers are answered.
    ASSERT_EQ(Http.Sent(u"/saveoptions"_s).size(), 1u);
    EXPECT_TRUE(Http.Sent().back().Body.startsWith(R"({ "Options": {"BetaRating")"));

    Meta().ManageFriend(u"Add"_s, MetaManager::FriendToFriendsId(u"Zed"_s), {}, {});
    EXPECT_TRUE(Http.Sent().back().Body.contains(R"(FriendsId: "user1#Zed", Reward: "", UserData: "device;Wren;07")"));
    EXPECT_EQ(FriendData::FriendsIdOf(u"Zed"_s, u"user1"_s), u"user1#Zed");
    // A player's own id gives no friendship id.
    EXPECT_TRUE(MetaManager::FriendToFriendsId(u"user1"_s).isNull());
}

TEST_F(MetaManagerTest, TheRateRisesExactlyAtTheLoreThatItNames)
{
    qint64 lore = 0;
    for (int rate = 10; rate < 120; ++rate) {
        const qint64 needed = LoreConversion::LoreNeededForNextRate(lore);
        EXPECT_EQ(LoreConversion::PotentialRate(needed - 1), rate);
        EXPECT_EQ(LoreConversion::PotentialRate(needed), rate + 1);
        // The next round starts at the threshold just checked. The steps are 1000, 1150 and 1323,
        // each about 15 percent more than the last.
        lore = needed;
    }
    EXPECT_EQ(LoreConversion::LoreNeededForNextRate(0), 1000);
    EXPECT_EQ(LoreConversion::LoreNeededForNextRate(1000), 2150);
    EXPECT_EQ(LoreConversion::LoreNeededForNextRate(2150), 3473);

    RefreshWith("");
    PremiumInventory& inventory = *Storage().PremiumData();
    inventory.BonusPointsToLore = 2;
    inventory.PersistentBonuses[u"PersistentBonusLore"_s] = 3;
    EXPECT_EQ(Meta().GetPointsToLoreWithPremium(), 15);
    inventory.PromotedProducts = QStringList{u"BonusLoreSale"_s};
    inventory.Products[u"BonusLoreSale"_s].Multi = 8;
    // First 10 + 2 + 3 = 15. With the sale it is 20 and not 23, so the promoted 8 is not simply
    // added to the persistent 3.
    EXPECT_EQ(Meta().GetPointsToLoreWithPremium(), 20);
}

} // namespace
} // namespace wrenfall
