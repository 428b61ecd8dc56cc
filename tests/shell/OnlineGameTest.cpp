#include "shell/ShellTest.h"

#include "backend/game/Player.h"
#include "backend/game/Visit.h"
#include "engine/Engine.h"
#include "engine/io/Preferences.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/economy/BlueprintRules.h"
#include "model/score/Playtime.h"
#include "shell/DataManager.h"

namespace wrenfall {
namespace {

using namespace testing;

/// Against the real backend, over HTTP.
class OnlineGame : public ShellTest {
protected:
    static MetaManager& Meta() { return *MetaManager::Instance; }
    static PlatformManager& Platform() { return *PlatformManager::Instance; }

    bool SaveToServer()
    {
        std::optional<bool> arrived;
        DataManager::Instance->SaveToCloud([&](bool, bool cloud) { arrived = cloud; });
        PassUntil([&] { return arrived.has_value(); }, 120);
        return arrived.value();
    }

    static QString UnlockedBlueprint()
    {
        for (const auto& [id, blueprint] : *Meta().GetBlueprints()) {
            if (blueprint->Name == u"Wood"_s)
                return id;
        }
        throw Error(u"The player has no blueprint of wood"_s);
    }

    static constexpr double HOUR = 3600;

    /// A registered player with 2,000,000 and Wood at level 60 plays a session on a clock an hour behind, which dates
    /// its save an hour early; then the clock is put right and a minute passes. Answers that session's play time.
    double PlayAnHourBehindThenCorrect()
    {
        PlayAs({.Level = 2, .Money = 2'000'000, .Factories = {{u"Wood"_s, 25}}});
        Core().GetFactory(u"Wood"_s)->SetLevel(60);
        const double playedBefore = Core().Score.SecondsAfterFirstStart;
        Quit();
        // Left by the first start, which took the server's copy of the player's later state.
        DataFolder(Folder.path(), Clock).Remove(ServerResponseHandler::REPLACED_CORE_FILE);

        ShiftDeviceDate(-HOUR);
        Play();
        Pass(15);
        const double playedBehind = Core().Score.SecondsAfterFirstStart;
        EXPECT_GE(playedBehind, playedBefore);
        Quit();

        ShiftDeviceDate(HOUR);
        Clock.Advance(60);
        return playedBehind;
    }

    void ExpectNoTokenInEvents()
    {
        const QString everything = (Tracked() + Tracked("app-events") + Tracked("analytics", "property")).join(u'\n');
        EXPECT_FALSE(everything.contains(Platform().GameAuthToken()));
        EXPECT_FALSE(everything.contains(KynManager::Instance->KynUser->authToken));
    }
};

TEST_F(OnlineGame, AGuestRegistersOnceAndStaysThatPlayer)
{
    Play();
    Pass(10);
    EXPECT_TRUE(Root().IsGuestUser);

    Core().FTUEManager.CurrentStep = FTUEManager::Step::BuyArrows;
    ASSERT_TRUE(PassUntil([] { return !Main().IsGuest && MetaManager::ReceivedServerSave(); }));
    Pass(2);
    const QString userId = Platform().UserId();
    Earn(321);
    EXPECT_TRUE(SaveToServer());

    Replay(60);
    Pass(10);
    EXPECT_FALSE(Root().IsGuestUser);
    EXPECT_EQ(Platform().UserId(), userId);
    EXPECT_GE(Core().Money, 321);
    EXPECT_FALSE(Root().MetaContext->TransactionPopup);
    EXPECT_THAT(Http.Sent(u"/register"_s), SizeIs(1));
    EXPECT_THAT(Http.Sent(u"/addsavegame"_s), SizeIs(1));
    // Every save tells the hub's list of saves what this one holds.
    const auto hubUpdates = Http.Sent(u"/updatesavegame"_s);
    ASSERT_THAT(hubUpdates, Not(IsEmpty()));
    EXPECT_THAT(hubUpdates.back().Body.toStdString(), HasSubstr(userId.toStdString()));
    EXPECT_THAT(hubUpdates.back().Body.toStdString(), HasSubstr("Last played on"));
    ExpectNoTokenInEvents();
}

TEST_F(OnlineGame, TheGamePlayedLongerOnAnotherDeviceWins)
{
    const QString userId = PlayAs({.Level = 2, .Money = 100});
    const QString token = Platform().GameAuthToken();

    UseDevice(u"second"_s);
    Play();
    Platform().ForceNewUser(userId, token);
    PassUntilRunning();
    EXPECT_EQ(Core().Score.Level(), 2);
    Pass(60, 0.5f);
    Earn(5000);
    ASSERT_TRUE(SaveToServer());

    UseDevice(u"first"_s);
    Play();
    Pass(2);
    EXPECT_GE(Core().Money, 5000);
}

TEST_F(OnlineGame, ASaveWhoseTokenTheServerRefusesLeavesAnEmptyDeviceAFreshGuest)
{
    const QString userId = PlayAs({.Level = 2});
    UseDevice(u"second"_s);
    Play();
    Platform().ForceNewUser(userId, u"not the token"_s);
    PassUntilRunning();
    Pass(10);
    EXPECT_NE(Platform().UserId(), userId);
    EXPECT_TRUE(Platform().IsGuest());
    EXPECT_FALSE(MetaManager::HasError());
    EXPECT_EQ(Core().Score.Level(), 1);
    EXPECT_FALSE(Root().MetaContext->TransactionPopup);
}

TEST_F(OnlineGame, AWorkshopWhoseUserTheServerNoLongerKnowsGoesOnAsANewPlayer)
{
    const QString refused = PlayAs({.Level = 3, .Money = 1e9, .Factories = {{u"Wood"_s, 40}}});
    Pass(30);
    const double money = Core().Money;
    const double playtime = PlaytimeOf(&Core());
    const int woodLevel = Core().FactoryRecords().Find(u"Wood"_s)->Level;
    Quit();
    {
        // The file and its copy agree, so it is the server that says no.
        DataFolder files(Folder.path(), Clock);
        files.Write(u"authdata.dat"_s, Format(u"{0};not the token", refused).toUtf8());
        Preferences preferences(files);
        preferences.SetString(u"AUTH_TOKEN"_s, u"not the token"_s);
    }

    Play();
    Pass(10);
    const QString player = Platform().UserId();
    EXPECT_NE(player, refused);
    EXPECT_FALSE(Platform().IsGuest());
    EXPECT_FALSE(MetaManager::HasError());
    EXPECT_EQ(Core().Score.Level(), 3);
    EXPECT_GE(Core().Money, money);
    EXPECT_GE(PlaytimeOf(&Core()), playtime);
    EXPECT_EQ(Core().FactoryRecords().Find(u"Wood"_s)->Level, woodLevel);
    EXPECT_EQ(Server.PlayerRecord(player).CoreGame.Level, 3);
    EXPECT_EQ(Root().MetaContext->TransactionMessage, Phrase(u"UserRefusedMessage"_s));
    for (const QString& kept : {u"authdata.dat.refused"_s, u"meta.dat.refused"_s, u"inventory.dat.refused"_s})
        EXPECT_FALSE(Engine::Instance->Files.Exists(kept)) << kept.toStdString();

    // Told once.
    Root().MetaContext->TransactionPopup = false;
    Restart();
    Pass(5);
    EXPECT_EQ(Platform().UserId(), player);
    EXPECT_EQ(Core().Score.Level(), 3);
    EXPECT_FALSE(Root().MetaContext->TransactionPopup);
}

// The new player's registration carries the workshop once its time away is in, so the server's copy holds that time
// and the answer does not take it for a clock that was wrong.
TEST_F(OnlineGame, AWorkshopWhoseUserTheServerNoLongerKnowsKeepsItsTimeAway)
{
    const QString refused = PlayAs({.Level = 3, .Money = 1e9, .Factories = {{u"Wood"_s, 40}}});
    Pass(30);
    const double playtime = PlaytimeOf(&Core());
    Quit();
    {
        DataFolder files(Folder.path(), Clock);
        files.Write(u"authdata.dat"_s, Format(u"{0};not the token", refused).toUtf8());
        Preferences preferences(files);
        preferences.SetString(u"AUTH_TOKEN"_s, u"not the token"_s);
        // The set-up's own server copy has been kept aside as it replaced the first start's workshop.
        files.Remove(ServerResponseHandler::REPLACED_CORE_FILE);
    }
    Clock.Advance(3600);

    Play();
    Pass(10);
    EXPECT_FALSE(Platform().IsGuest());
    EXPECT_GE(PlaytimeOf(&Core()), playtime + 3600);
    EXPECT_FALSE(Engine::Instance->Files.Exists(ServerResponseHandler::REPLACED_CORE_FILE));
    EXPECT_EQ(Root().MetaContext->TransactionMessage, Phrase(u"UserRefusedMessage"_s));
}

TEST_F(OnlineGame, AnIdentityWhoseCopyWasDamagedKeepsItsPlayer)
{
    const QString player = PlayAs({.Level = 3});
    Quit();
    {
        DataFolder files(Folder.path(), Clock);
        Preferences preferences(files);
        preferences.SetString(u"AUTH_TOKEN"_s, u"damaged"_s);
    }
    Play();
    Pass(10);
    EXPECT_EQ(Platform().UserId(), player);
    EXPECT_FALSE(MetaManager::HasError());
    EXPECT_EQ(Core().Score.Level(), 3);
    EXPECT_FALSE(Root().MetaContext->TransactionPopup);
}

TEST_F(OnlineGame, QuickUpgradesTravelAsOneCallAndARefusalUndoesThem)
{
    PlayAs({.Level = 5, .Factories = {{u"Wood"_s, 1}}, .Lore = 100'000});
    Pass(2);
    const QString id = UnlockedBlueprint();
    const auto level = [&] { return Meta().GetBlueprints()->At(id)->UpgradeLevel; };
    const auto upgradeThrice = [&] {
        for (int round = 0; round < 3; ++round) {
            const double price = BlueprintRules::UpgradeCost(*Meta().GetBlueprints()->At(id), 1);
            Meta().UpgradeBlueprint(id, 1, static_cast<int>(price));
        }
        Pass(5);
    };

    const int before = level();
    upgradeThrice();
    EXPECT_THAT(Http.Sent(u"/updateblueprint"_s), SizeIs(1));
    EXPECT_EQ(level(), before + 3);

    const qint64 lore = Meta().GetCurrentLore();
    Server.Edit(Platform().UserId(), [](const backend::Visit& visit) { visit.Player.CurrentLore = 0; });
    upgradeThrice();
    EXPECT_EQ(level(), before + 3);
    EXPECT_THAT(Meta().GetCurrentLore(), AnyOf(lore, 0));
}

TEST_F(OnlineGame, WithoutTheHubAPlayerStillPlaysAndSaves)
{
    Http.Refuse(u"/live/"_s);
    PlayAs({.Level = 2});
    Pass(5);
    EXPECT_TRUE(SaveToServer());
}

TEST_F(OnlineGame, WithoutAnyServerAKnownPlayerPlaysFromTheLocalFiles)
{
    PlayAs({.Level = 2});
    Pass(2);
    Earn(4000);
    Server.Down();
    Replay(600);
    EXPECT_GE(Core().Money, 4000);

    Pass(200, 0.5f);
    EXPECT_TRUE(Main().IsGameRunning());
    EXPECT_GT(Main().Saves.NumSaves(), 0);
}

TEST_F(OnlineGame, AClockThatWasBehindAndIsCorrectedCostsNoProgress)
{
    const double playedBehind = PlayAnHourBehindThenCorrect();
    Play();
    EXPECT_EQ(Core().GetFactory(u"Wood"_s)->Level(), 60);
    EXPECT_GE(Core().Money, 2'000'000);
    // The minute really away is credited, not the hour.
    EXPECT_LT(Core().Score.SecondsAfterFirstStart - playedBehind, HOUR / 2);
    EXPECT_THAT(Root().MetaContext->TransactionMessage.value().toStdString(), HasSubstr("not counted"));
    EXPECT_FALSE(Engine::Instance->Files.Exists(ServerResponseHandler::REPLACED_CORE_FILE));

    Replay(60);
    EXPECT_EQ(Core().GetFactory(u"Wood"_s)->Level(), 60);
    EXPECT_FALSE(Root().MetaContext->TransactionPopup);
}

// At a start that the server does not answer, the catch-up credits the hour by the device's clock alone; the server's
// copy that comes later takes back only that catch-up, not what was played before it.
TEST_F(OnlineGame, AClockThatWasBehindAndIsCorrectedWhileNoServerAnswersCostsOnlyThatStart)
{
    const double playedBehind = PlayAnHourBehindThenCorrect();
    Server.Down();
    Play();
    Pass(30);
    ASSERT_GT(Core().Score.SecondsAfterFirstStart - playedBehind, HOUR);
    Server.Up();
    ASSERT_TRUE(PassUntil([] { return Main().BaseStorage.IsConnectedProperly(); }, 900));
    ASSERT_TRUE(PassUntil([] { return Root().MetaContext->TransactionPopup.value(); }, 300));

    EXPECT_EQ(Core().GetFactory(u"Wood"_s)->Level(), 60);
    EXPECT_GE(Core().Money, 2'000'000);
    EXPECT_LT(Core().Score.SecondsAfterFirstStart - playedBehind, HOUR / 2) << "the catch-up is taken back";
    EXPECT_THAT(Root().MetaContext->TransactionMessage.value().toStdString(), HasSubstr("taken back"));
    EXPECT_TRUE(Engine::Instance->Files.Exists(ServerResponseHandler::REPLACED_CORE_FILE));

    Replay(60);
    EXPECT_EQ(Core().GetFactory(u"Wood"_s)->Level(), 60);
    EXPECT_FALSE(Root().MetaContext->TransactionPopup);
}

TEST_F(OnlineGame, ASaveThatTheServerFailsStopsTheGameOnlyUntilTheFileHasIt)
{
    PlayAs({.Level = 2});
    Pass(2);
    Http.On(u"/mobile/save"_s, 500, "broken");
    EXPECT_FALSE(SaveToServer());
    EXPECT_TRUE(PassUntil([] { return Main().IsGameRunning(); }, 5));
}

// A device clock that was ahead for a session, on a server that kept the same clock, credited the event workshop hours
// that the server's right clock later disputes. The event workshop goes back to its server copy; the main workshop,
// which passes the check, keeps what was played since its own older copy, unless it holds medals that the event
// workshop may have won with those hours.
class EventClockCheck : public OnlineGame, public WithParamInterface<bool> {
protected:
    /// A session whose event workshop was credited three hours that no server confirms, and a start a minute later,
    /// answered by the server at the start or only once the game runs.
    void ComeBackAfterAnEventSessionAhead(bool eventWonMedals)
    {
        const bool answersLater = GetParam();
        PlayAs({.Level = 8, .Event = u"Running"_s});
        Pass(2);
        Root().SetActiveGameTab(Ingame::EVENT_TAB);
        ASSERT_TRUE(Root().InitEventGame(false));
        Pass(5);
        Root().EventModel->ReplaceMoney(700);
        Root().EventModel->Score.SecondsAfterFirstStart += 3 * HOUR;
        // What the event workshop wins with those hours is kept in the main workshop.
        if (eventWonMedals)
            Core().Score.SetEventMedals(u"Running"_s, 3, u"Token"_s);
        Root().SetActiveGameTab(Ingame::CORE_TAB);
        Earn(5'000'000);
        Quit();
        // Left by the first start, which took the server's copy of the player's later state.
        DataFolder(Folder.path(), Clock).Remove(ServerResponseHandler::REPLACED_CORE_FILE);

        Clock.Advance(60);
        if (answersLater)
            Server.Down();
        Play();
        Pass(5);
        if (answersLater) {
            Server.Up();
            ASSERT_TRUE(PassUntil([] { return Root().MetaContext->TransactionPopup.value(); }, 900));
        }
        ASSERT_TRUE(Root().EventModel);
        EXPECT_LT(Root().EventModel->Score.SecondsAfterFirstStart, HOUR) << "the unconfirmed hours are not kept";
        EXPECT_LT(Root().EventModel->Money, 700);
        EXPECT_THAT(Root().MetaContext->TransactionMessage.value().toStdString(), HasSubstr("has been restored"));
        EXPECT_TRUE(Engine::Instance->Files.Exists(ServerResponseHandler::REPLACED_EVENT_FILE));
    }
};

TEST_P(EventClockCheck, AnEventWorkshopThatFailsItCostsOnlyItself)
{
    ASSERT_NO_FATAL_FAILURE(ComeBackAfterAnEventSessionAhead(false));
    EXPECT_GE(Core().Money, 5'000'000) << "the main workshop stays";
    EXPECT_FALSE(Engine::Instance->Files.Exists(ServerResponseHandler::REPLACED_CORE_FILE));
}

TEST_P(EventClockCheck, AMainWorkshopHoldingMedalsTheEventWonGoesBackWithIt)
{
    ASSERT_NO_FATAL_FAILURE(ComeBackAfterAnEventSessionAhead(true));
    EXPECT_EQ(Core().Score.Achievements.GetEventMedalsCount(), 0) << "no medal stays that the server never saw";
    EXPECT_LT(Core().Money, 5'000'000);
    EXPECT_TRUE(Engine::Instance->Files.Exists(ServerResponseHandler::REPLACED_CORE_FILE));
}

INSTANTIATE_TEST_SUITE_P(, EventClockCheck, Bool(),
                         [](const auto& info) { return info.param ? "AnsweredOnceRunning" : "AnsweredAtTheStart"; });

TEST_F(OnlineGame, TheEventWorkshopIsSavedWithTheCoreOneAndGoesWithItsEvent)
{
    PlayAs({.Level = 8, .Event = u"Running"_s});
    Pass(2);
    Root().SetActiveGameTab(Ingame::EVENT_TAB);
    ASSERT_TRUE(Root().InitEventGame(false));
    EXPECT_EQ(Root().GameModel, Root().EventModel);
    Root().EventModel->ReplaceMoney(700);
    Pass(5);

    Replay(60);
    ASSERT_TRUE(Root().EventModel);
    EXPECT_GE(Root().EventModel->Money, 700);
    EXPECT_EQ(Tracked().count(u"NewEventGame"_s), 1);

    Replay(Meta().GetActiveEvent()->TimeToEndReview + 60);
    Pass(5);
    EXPECT_FALSE(Root().EventModel);
}

} // namespace
} // namespace wrenfall
