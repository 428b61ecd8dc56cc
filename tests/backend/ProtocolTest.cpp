/*
 * Sends the backend raw requests as well as those of the running game, and checks the answer's
 * code together with what the database then holds. PlayAs sets up and starts a player, Ask sends a
 * request of any shape, and a DatabaseDump from before is compared with one from after to show
 * whether a refusal wrote something. The later cases turn to what has to last or stay distinct:
 * progress across a restart, odd names, the separators in ids, reset codes and sign-in identities.
 */
#include "backend/BackendTest.h"

#include "backend/Backend.h"
#include "backend/http/WebServer.h"
#include "engine/data/Json.h"
#include "hub/PlatformManager.h"
#include "model/SaveWrapping.h"
#include "platform/accounts/UserPoolRecords.h"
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
    // The amounts matter to the cases below: four items at 3 gems come to 12 while the player
    // holds 10, and an upgrade for 11 lore meets a purse of 5.
    PlayAs({.Level = 3, .Gems = 10, .Lore = 5, .Blueprints = {{u"Wood"_s}}});
    const QByteArray save = ToJsonText(WrapSave(&Core(), nullptr, Settings.HashSeed)).toUtf8();
    // The same game as in save, wrapped with another seed, so that the hash alone can be the
    // reason for a 409.
    const QByteArray forged = ToJsonText(WrapSave(&Core(), nullptr, u"another seed"_s)).toUtf8();
    SaveWrapper forgedEvent = WrapSave(&Core(), &Core(), Settings.HashSeed);
    // The core game's hash stays right and the event's is replaced by one from the other seed.
    // This save is refused only if the event's hash is compared in its own right.
    forgedEvent.EventVH4SH = WrapSave(nullptr, &Core(), u"another seed"_s).EventVH4SH;
    const QByteArray spare = BlueprintIds(u"Wood"_s).back().toUtf8();
    const QByteArray last = BlueprintIds(u"Club"_s).back().toUtf8();
    const QByteArray pack = Pack(u"BoosterPack1"_s)->UniqueId.toUtf8();
    // The player's own id stands on both sides of the #, and no friend was set up, so an
    // investment through this id has to be refused.
    const QByteArray mentor = Format(u"{0}#{0}", UserId()).toUtf8();

    // The expected codes fall into groups: 409 for a save with the wrong hash, 400 for a body that
    // cannot be read or has unusable fields, 413 for one byte more than the limit, and 422 for a
    // request that is understood but breaks a rule of the game.
    const struct {
        const char* Operation;
        // Kept as plain bytes, not as a Json value, because some cases are cut short, nested too
        // deeply or larger than the server accepts.
        QByteArray Body;
        int Code;
    } cases[] = {
        {"save", forged, 409},
        {"resetgame", R"({ActionType: "Roll", GameType: "CoreGame", WrappedSave: )" + forged + "}", 409},
        {"register", "{WrappedSave: " + forged + "}", 409},
        {"save", ToJsonText(forgedEvent).toUtf8(), 409},
        {"useitem", R"({GameType: "CoreGame", ItemName: "TimeWarp1", ItemCount: 1, WrappedSave: )" + forged + "}", 409},
        {"resetmeta", R"({ResetType: "Default", WrappedSave: )" + forged + "}", 409},
        {"claimeventreward", R"({ActionType: "ClaimEventReward", VIP: "False", WrappedSave: )" + forged + "}", 409},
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

    // Taken once, ahead of the loop: each case is held against the same state, so a change that
    // one case leaves behind also shows in those after it. The MultiSell case relies on this, as a
    // sale of just the first of its two blueprints would be seen here.
    const QStringList before = DatabaseDump();
    for (const auto& [operation, body, code] : cases) {
        // The body is cut to 110 bytes, since one of the cases is longer than MAX_BODY_BYTES and
        // would swamp the log.
        SCOPED_TRACE(operation + (": " + body.left(110)).toStdString());
        const HttpResponse answer =
            Ask(operation == "save"_L1 ? "PUT" : "POST", Format(u"/mobile/{0}", operation), body);
        EXPECT_EQ(answer.Code, code) << answer.Body.toStdString();
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole dumps.
        EXPECT_TRUE(DatabaseDump() == before);
    }
}

TEST_F(Protocol, ATokenOpensOnlyItsOwnPlayerAndIsKeptOnlyForTheHub)
{
    const QString other = Prepare({.Gems = 777});
    // The device changes before PlayAs, so that the player who signs in is not the one prepared
    // above. With the same player, the first pair below would be a matching id and token.
    UseDevice(u"second"_s);
    PlayAs({});
    const QString token = PlatformManager::Instance->GameAuthToken();
    const QByteArray save = ToJsonText(WrapSave(&Core(), nullptr, Settings.HashSeed)).toUtf8();
    const QStringList before = DatabaseDump();

    // Every operation, with a body as the game sends it.
    const struct {
        const char* Method;
        const char* Operation;
        QByteArray Body;
    } operations[] = {
        {"GET", "load", {}},
        {"GET", "loadmeta", {}},
        {"GET", "loadpremium", {}},
        {"PUT", "save", save},
        {"POST", "saveoptions", R"({ "Options": {}, "Version": "1"})"},
        {"POST", "hardreset", R"({Version: "1"})"},
        {"POST", "resetgame",
         R"({ ActionType: "Roll", GameType: "CoreGame", MinRewardIndex: 0, WrappedSave: )" + save + "}"},
        {"POST", "resetmeta", R"({ WrappedSave: )" + save + R"(, ResetType: "Default", Version: "1"})"},
        {"POST", "updateblueprint", R"({ActionType: "Sell", BlueprintId: "b1", LoreReward: 0, Version: "1"})"},
        {"POST", "purchaseitem", R"({ProductName: "TimeWarp1", Version: "1"})"},
        {"POST", "useitem",
         R"({ GameType: "CoreGame", ItemName: "TimeWarp1", ItemCount: 1, ItemPrice: 3, WrappedSave: )" + save + "}"},
        {"POST", "updateboosterpack", R"({ActionType: "Discard", BoosterTypeId: "BoosterPack1", Version: "1"})"},
        {"POST", "managefriends", R"({ActionType: "Refresh", FriendsId: "", Reward: "", UserData: "d;Bo;01"})"},
        {"POST", "claimeventreward", R"({ ActionType: "ClaimEventReward", VIP: "False", WrappedSave: )" + save + "}"},
    };
    // Three ways to be wrong: another player's id with a real token, the own id with a word for a
    // token, and the id 0 with no token. Across 4 stages and 14 operations that makes 168
    // requests.
    for (const auto& [id, shown] : {std::pair{other, token}, {UserId(), u"None"_s}, {u"0"_s, u""_s}}) {
        const Dictionary<QString> headers = {{u"userid"_s, id}, {u"gameauthtoken"_s, shown}};
        for (const char* stage : {"mobile", "test", "dev", "steam"}) {
            for (const auto& [method, operation, body] : operations) {
                SCOPED_TRACE(Format(u"{0} {1}/{2}", id, stage, operation).toStdString());
                const HttpResponse answer = Ask(method, Format(u"/{0}/{1}", stage, operation), body, headers);
                EXPECT_EQ(answer.Code, 403);
                // The text is the same whether the id or the token is wrong, so an answer does not
                // tell which players exist.
                EXPECT_EQ(answer.Body, R"({"errorMessage":"The player or the token is unknown"})");
            }
        }
    }
    EXPECT_TRUE(DatabaseDump() == before);
    // filter keeps the rows that contain the token, and ElementsAre with a single matcher demands
    // exactly one such row, the one that mentions lastlogin. A second copy elsewhere in the
    // database fails here.
    EXPECT_THAT(before.filter(token), ElementsAre(Truly([](auto row) { return row.contains(u"lastlogin"); })));
    EXPECT_THAT(before.filter(Preferences::Instance->GetString(u"VESSAHUB_AUTH_TOKEN"_s)), IsEmpty());
}

TEST_F(Protocol, WhatWasAcknowledgedOutlastsARestartOfTheBackend)
{
    PlayAs({.Gems = 30});
    // Two items at 10 gems take the 30 down to 10. The call returns before the server has
    // answered, hence the wait for the server's record below; without it the backend could go down
    // with the purchase still unsent.
    PremiumManager::Instance->ConsumePremiumCurrencyNonBlocking(u"TimeWarp6|Default"_s, 2, 10);
    Core().ReplaceMoney(4321);
    ASSERT_TRUE(PassUntil([&] { return Record().Inventory.PremiumCurrency == 10; }));
    Pass(1);
    ASSERT_TRUE(Call([](auto done) { DrelMain::Instance->Save(true, done); }));

    // A client that has connected and says nothing must not hold the backend up.
    QTcpSocket idle;
    // The port is read from the server's url, so the socket reaches the very backend that is about
    // to be stopped.
    idle.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(QUrl(Server.Url()).port()));
    ASSERT_TRUE(idle.waitForConnected());
    Server.Down();
    // Shows that the backend is really gone; otherwise the checks after Up would prove nothing
    // about a restart.
    EXPECT_FALSE(Refresh());
    Server.Up();

    ASSERT_TRUE(Refresh());
    EXPECT_EQ(PremiumManager::GetInventoryCount(u"TimeWarp6"_s), 2);
    ExpectAgreement();
    EXPECT_TRUE(Call([](auto done) {
        // Reads the game back from the backend instead of asking the running one, which still has
        // 4321 in memory. The amount is a small whole number, so comparing it exactly is sound.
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
    // Contains a field name, quotes, a backslash, a closing brace and a letter outside ASCII.
    // Pasted into a request or an answer without escaping, it would end the text early or look
    // like an error field.
    const QString name = uR"(errorMessage: "True", \ ü})"_s;
    const QString id = FriendNamed(u"Friend 1").FriendsId;
    ASSERT_TRUE(Friend(u"Edit"_s, id, name));
    EXPECT_EQ(Meta().GetFriends()->At(id).Name, name);
    EXPECT_EQ(Meta().GetFriends()->At(id).OriginalName, u"Friend 1");
}

TEST_F(Protocol, TheServersIdsHoldNoneOfTheSeparatorsThatTheGameJoinsThemWith)
{
    PlayAs({.Friends = 1});
    QStringList ids = {UserId()};
    for (const QString& id : Meta().GetBlueprints()->Keys())
        ids << id;
    const BoosterPackMap packs = Meta().GetCurrentBoosterPacks().value();
    for (const auto& pack : packs.Values())
        ids << pack->UniqueId;
    // A friend's id is itself two ids joined by #, so its parts are collected one by one; the
    // whole would fail the check below.
    for (const QString& friendsId : Meta().GetFriends()->Keys())
        ids << friendsId.split(u'#');
    // Each accepts an empty list, so this makes sure that there is something to look at.
    ASSERT_GT(ids.size(), 10);
    EXPECT_THAT(ids, Each(Truly([](const QString& id) {
                    return !id.isEmpty() && id != u"0" && !id.contains(u';') && !id.contains(u',')
                        && !id.contains(u'#');
                })));
}

TEST_F(Protocol, AResetCodeIsNotDrawnFromTheBackendsChance)
{
    static const QRegularExpression codeInLetter(u"new password: (\\d{6})"_s);
    QStringList codes;
    for (int round = 0; round < 3; ++round) {
        // Declared ahead of the server and therefore destroyed after it, so the folder outlives
        // the database that is open in it.
        const QTemporaryDir folder = NewTestFolder();
        // Every round starts a new backend on a new file with the same chance, Random(1). Codes
        // drawn from that chance would be equal in all three rounds.
        const backend::Backend server(folder.filePath(u"pool.sqlite"_s), backend::BackendSettings(Settings), Clock,
                                      wrenfall::Random(1));
        const auto ask = [&](const char* operation, const auto& request) {
            const auto call =
                Http.Begin({"POST",
                            Format(u"{0}/pool/{1}/{2}", server.Server().Url(), Settings.UserPoolRegion, operation),
                            {{u"Content-Type"_s, u"application/json"_s}},
                            ToJsonText(request).toUtf8()});
            // The request runs in the background; Settle lets it finish, so that Response holds a
            // value on the next line.
            Http.Settle();
            return call->Response.value().Code;
        };
        const QString mail = u"ada@example.org"_s;
        // The account has to exist first, as the reset is asked for the same address.
        ASSERT_EQ(ask("signup", PoolSignUpRequest{Settings.UserPoolClientId, mail, u"long enough"_s}), 200);
        ASSERT_EQ(ask("forgotpassword", PoolPasswordRequest{Settings.UserPoolClientId, mail}), 200);

        QFile outbox(folder.filePath(backend::Backend::OUTBOX_FILE));
        ASSERT_TRUE(outbox.open(QIODevice::ReadOnly));
        // Without a match captured gives an empty string, which the SizeIs(6) check then reports.
        codes << codeInLetter.match(QString::fromUtf8(outbox.readAll())).captured(1);
    }
    EXPECT_THAT(codes, Each(SizeIs(6)));
    // Fails only if all three codes are equal. For independent, evenly drawn six-digit codes that
    // happens once in 10^12 runs.
    EXPECT_LT(codes.count(codes.front()), codes.size()) << "alike chances must not give alike codes";
}

TEST_F(Protocol, TheSignInHelpersNameAPlayerTheSameWayEachTime)
{
    Play();
    BaseStorage& storage = DrelMain::Instance->BaseStorage;
    QStringList identities;
    // The error is appended to the identity, so a failed sign-in cannot pass for a good one in the
    // comparisons below.
    const auto collect = [&](const QString& identity, const QString& error) { identities << identity + error; };
    for (int round = 0; round < 2; ++round) {
        storage.GameCenterAuth(u"G:1"_s, {}, u"{}"_s, collect);
        // Gives each answer time to arrive before the next call, which keeps the order in the list
        // fixed. The halves are compared position by position.
        Pass(0.3);
        storage.GoogleServerAuth(u"code"_s, u"token"_s, {}, collect);
        Pass(0.3);
        storage.GenericServerAuth(u"steam"_s, u"7"_s, u"ticket"_s, {}, collect);
        Pass(0.3);
    }
    ASSERT_EQ(identities.size(), 6);
    EXPECT_EQ(identities.first(3), identities.last(3));
    // Removes a colon and 32 hex digits from the end of each identity. What remains has to be the
    // bare service name, so an identity of another form or with an error behind it fails.
    EXPECT_EQ(identities.first(3).replaceInStrings(QRegularExpression(u":[0-9a-f]{32}$"_s), {}),
              (QStringList{u"gamecenter"_s, u"google"_s, u"steam"_s}));
}

} // namespace
} // namespace wrenfall
