#include "backend/BackendTest.h"

#include "backend/http/WebServer.h"
#include "engine/data/Json.h"
#include "hub/PlatformManager.h"
#include "model/SaveWrapping.h"
#include "save/BaseStorage.h"
#include "shell/DrelMain.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace wrenfall {
namespace {

using namespace testing;
using Protocol = BackendTest;

TEST_F(Protocol, ARefusedRequestChangesNothing)
{
    PlayAs({.Level = 3, .Gems = 10, .Lore = 5, .Blueprints = {{u"Wood"_s}}});
    const QByteArray save = ToJsonText(WrapSave(&Core(), nullptr, Settings.HashSeed)).toUtf8();
    const QByteArray forged = ToJsonText(WrapSave(&Core(), nullptr, u"another seed"_s)).toUtf8();
    const QByteArray spare = BlueprintIds(u"Wood"_s).back().toUtf8();
    const QByteArray last = BlueprintIds(u"Club"_s).back().toUtf8();
    const QByteArray pack = Pack(u"BoosterPack1"_s)->UniqueId.toUtf8();
    const QByteArray mentor = Format(u"{0}#{0}", UserId()).toUtf8();

    const struct {
        const char* Operation;
        QByteArray Body;
        int Code;
    } cases[] = {
        {"save", forged, 409},
        {"resetgame", R"({ActionType: "Roll", GameType: "CoreGame", WrappedSave: )" + forged + "}", 409},
        {"register", "{WrappedSave: " + forged + "}", 409},
        {"save", "{}", 400},
        {"save", R"({"Savedata": "AAAA"})", 400},
        {"save", QByteArray(backend::WebServer::MAX_BODY_BYTES + 1, ' '), 413},
        {"saveoptions", QByteArray(100'000, '['), 400},
        {"purchaseitem", R"({ProductName: "TimeWarp1)", 400},
        {"purchaseitem", R"({ProductName: "TimeWarp1", ProductCount: -1, ProductPrice: 3})", 400},
        {"purchaseitem", R"({ProductName: "TimeWarp1", ProductCount: 4, ProductPrice: 3})", 422},
        {"purchaseitem", R"({ProductName: "TimeWarp6", ProductCount: 1, ProductPrice: 1})", 422},
        {"purchaseitem", R"({ProductName: "TimeWarp6|Default|TimeWarpSale"})", 422},
        {"purchaseitem", R"({ProductName: "EventReward3"})", 422},
        {"purchaseitem", R"({ProductName: "SplitBlueprint"})", 422},
        {"purchaseitem", R"({ProductName: "'; DROP TABLE players; --"})", 422},
        {"useitem", R"({GameType: "CoreGame", ItemName: "TimeWarp1", ItemCount: 1, WrappedSave: )" + save + "}", 422},
        {"resetgame", R"({ActionType: "Reset", GameType: "CoreGame", ResetBonus: "None"})", 422},
        {"resetgame", R"({ActionType: "Roll", GameType: "Other"})", 400},
        {"resetmeta", R"({ResetType: "NoReset", WrappedSave: )" + save + "}", 422},
        {"updateblueprint", R"({ActionType: "Upgrade", UpgradeCount: 1, LoreCost: 11, BlueprintId: ")" + spare + "\"}",
         422},
        {"updateblueprint", R"({ActionType: "Upgrade", UpgradeCount: 2, LoreCost: 1, BlueprintId: ")" + spare + "\"}",
         422},
        {"updateblueprint", R"({ActionType: "Sell", LoreReward: 9999, BlueprintId: ")" + spare + "\"}", 422},
        {"updateblueprint", R"({ActionType: "MultiSell", BlueprintIds: [")" + spare + R"(", ")" + last + "\"]}", 422},
        {"updateboosterpack", R"({ActionType: "Open", Index: 0, PayWithGems:False, BoosterUniqueId: ")" + pack + "\"}",
         422},
        {"updateboosterpack", R"({ActionType: "Open", Index: 999, PayWithGems:True, BoosterUniqueId: ")" + pack + "\"}",
         422},
        {"updateboosterpack", R"({ActionType: "Discard", BoosterTypeId: "BoosterPack1"})", 422},
        {"managefriends", R"({ActionType: "Invest", Reward: "8;5;Gems", FriendsId: ")" + mentor + "\"}", 422},
        {"managefriends", R"({ActionType: "Invest", Reward: "0;0", FriendsId: ")" + mentor + "_VIP\"}", 422},
        {"claimeventreward", "{WrappedSave: " + save + "}", 422},
    };

    const QStringList before = DatabaseDump();
    for (const auto& [operation, body, code] : cases) {
        SCOPED_TRACE(operation + (": " + body.left(110)).toStdString());
        const HttpResponse answer =
            Ask(operation == "save"_L1 ? "PUT" : "POST", Format(u"/mobile/{0}", operation), body);
        EXPECT_EQ(answer.Code, code) << answer.Body.toStdString();
        EXPECT_TRUE(DatabaseDump() == before);
    }
}

TEST_F(Protocol, ATokenOpensOnlyItsOwnPlayerAndIsKeptOnlyForTheHub)
{
    const QString other = Prepare({.Gems = 777});
    UseDevice(u"second"_s);
    PlayAs({});
    const QString token = PlatformManager::Instance->GameAuthToken();
    const QStringList before = DatabaseDump();

    for (const auto& [id, shown] : {std::pair{other, token}, {UserId(), u"None"_s}, {u"0"_s, u""_s}}) {
        const Dictionary<QString> headers = {{u"userid"_s, id}, {u"gameauthtoken"_s, shown}};
        for (const char* route : {"load", "loadmeta", "loadpremium"})
            EXPECT_EQ(Ask("GET", Format(u"/mobile/{0}", route), {}, headers).Code, 403);
        EXPECT_EQ(Ask("POST", u"/mobile/hardreset"_s, "{}", headers).Code, 403);
    }
    EXPECT_TRUE(DatabaseDump() == before);
    EXPECT_THAT(before.filter(token), ElementsAre(Truly([](auto row) { return row.contains(u"lastlogin"); })));
    EXPECT_THAT(before.filter(Preferences::Instance->GetString(u"VESSAHUB_AUTH_TOKEN"_s)), IsEmpty());
}

TEST_F(Protocol, WhatWasAcknowledgedOutlastsARestartOfTheBackend)
{
    PlayAs({.Gems = 30});
    PremiumManager::Instance->ConsumePremiumCurrencyNonBlocking(u"TimeWarp6|Default"_s, 2, 10);
    Core().ReplaceMoney(4321);
    ASSERT_TRUE(PassUntil([&] { return Record().Inventory.PremiumCurrency == 10; }));
    Pass(1);
    ASSERT_TRUE(Call([](auto done) { DrelMain::Instance->Save(true, done); }));

    // A client that has connected and says nothing must not hold the backend up.
    QTcpSocket idle;
    idle.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(QUrl(Server.Url()).port()));
    ASSERT_TRUE(idle.waitForConnected());
    Server.Down();
    EXPECT_FALSE(Refresh());
    Server.Up();

    ASSERT_TRUE(Refresh());
    EXPECT_EQ(PremiumManager::GetInventoryCount(u"TimeWarp6"_s), 2);
    ExpectAgreement();
    EXPECT_TRUE(Call([](auto done) {
        DrelMain::Instance->BaseStorage.Load(
            [done](const LoadedGame& loaded, const QString& error) {
                done(error.isEmpty() && loaded.CoreGame->Money == 4321);
            },
            true);
    }));
}

TEST_F(Protocol, APlayersWordsCannotUpsetARequestOrAnAnswer)
{
    PlayAs({.Friends = 1});
    const QString name = uR"(errorMessage: "True", \ ü})"_s;
    const QString id = FriendNamed(u"Friend 1").FriendsId;
    ASSERT_TRUE(Friend(u"Edit"_s, id, name));
    EXPECT_EQ(Meta().GetFriends()->At(id).Name, name);
    EXPECT_EQ(Meta().GetFriends()->At(id).OriginalName, u"Friend 1");
}

TEST_F(Protocol, TheSignInHelpersNameAPlayerTheSameWayEachTime)
{
    Play();
    BaseStorage& storage = DrelMain::Instance->BaseStorage;
    QStringList identities;
    const auto collect = [&](const QString& identity, const QString& error) { identities << identity + error; };
    for (int round = 0; round < 2; ++round) {
        storage.GameCenterAuth(u"G:1"_s, {}, u"{}"_s, collect);
        Pass(0.3);
        storage.GoogleServerAuth(u"code"_s, u"token"_s, {}, collect);
        Pass(0.3);
        storage.GenericServerAuth(u"steam"_s, u"7"_s, u"ticket"_s, {}, collect);
        Pass(0.3);
    }
    ASSERT_EQ(identities.size(), 6);
    EXPECT_EQ(identities.first(3), identities.last(3));
    EXPECT_EQ(identities.first(3).replaceInStrings(QRegularExpression(u":[0-9a-f]{32}$"_s), {}),
              (QStringList{u"gamecenter"_s, u"google"_s, u"steam"_s}));
}

} // namespace
} // namespace wrenfall
