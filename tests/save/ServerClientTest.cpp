/*
 * Runs the server operations against a scripted Http and checks the requests they write and the
 * way they read the answers. Await starts an operation and lets time pass until its callback has
 * filled record and error, which the tests then inspect. DiscardAnsweredWith does this for one
 * plain operation with a given answer, and so stands in for the handling that operations share.
 * The connection state outlives a call, so a test that counts requests first brings it back with a
 * good answer. Other tests cover addresses, headers, tokens in logs, loading from the server and
 * the hard reset.
 */
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "model/GameModel.h"
#include "model/SaveWrapping.h"
#include "save/server/ServerCall.h"
#include "support/TestStorage.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

struct ServerClientTest : testing::Test, TestStorage {
    /// Runs an operation to its end, and keeps what it answers.
    void Await(const std::function<void(OnMetaDoneCallback)>& operation)
    {
        bool isAnswered = false;
        operation([&](std::shared_ptr<MetaData> answered, const QString& text) {
            record = answered;
            error = text;
            isAnswered = true;
        });
        ASSERT_TRUE(PassUntil([&] { return isAnswered; }));
    }

    /// Returns the number of requests that it took.
    std::size_t DiscardAnsweredWith(int code, const QByteArray& body)
    {
        Http.On(u"/updateboosterpack"_s, code, body);
        // Counts from here, so requests made earlier in the test don't matter. A result of 2 means
        // one retry, 0 that the call was turned down before it was sent.
        const std::size_t before = Http.Sent(u"/mobile/"_s).size();
        Await([&](auto done) { Storage().DiscardBoosterPack(u"p"_s, done); });
        return Http.Sent(u"/mobile/"_s).size() - before;
    }

    std::shared_ptr<MetaData> record;
    QString error;
};

TEST_F(ServerClientTest, EveryOperationSpellsItsRequest)
{
    BaseStorage& s = Storage();
    const auto game = Workshop(1);
    const QString a = u"a"_s;
    const QString b = u"b"_s;
    const QString event = u"EventGame"_s;
    // Larger than 32 bits can hold, so the id must be kept and written as a 64-bit number.
    Settings.SignInApplicationId = 123456789012;
    // Request is the method, the address and the body in shorthand: "V" stands for the version,
    // CORE and EVENT for a wrapped save of that workshop, PACKED for the packed token and PREFIX
    // for the game prefix. The rest is compared character by character, so uneven spacing, quoted
    // numbers and True or False with a capital are part of the format. The friend's user data
    // shows that a quote, a backslash and a line break are escaped.
    struct Case {
        std::function<void()> Start;
        const char* Request;
    };
    // clang-format off
    const Case cases[] = {
        {[&] { s.Load({}, true); }, "GET /mobile/load?events= "},
        {[&] { s.RefreshMeta({}); }, "GET /mobile/loadmeta?events= "},
        {[&] { s.RefreshPremium({}); }, "GET /mobile/loadpremium?events= "},
        {[&] { s.BuyPremiumProduct(a, {}); }, R"(POST /mobile/purchaseitem?events= {ProductName: "a", Version: "V"})"},
        {[&] { s.ResetGame(game, event, true, false, true, {}); },
         R"(POST /mobile/resetgame?events= { ActionType: "Reset", GameType: "EventGame", Version: "V", ResetBonus: "Skip"})"},
        {[&] { s.RerollResetGame(event, -1, {}); },
         R"(POST /mobile/resetgame?events= { ActionType: "Reroll", GameType: "EventGame", MinRewardIndex: -1, Version: "V"})"},
        {[&] { s.RollResetGame(game, event, 3, {}); },
         R"(POST /mobile/resetgame?events= { ActionType: "Roll", GameType: "EventGame", MinRewardIndex: 3, Version: "V", WrappedSave: EVENT})"},
        {[&] { s.ResetMeta(game, true, true, {}); },
         R"(POST /mobile/resetmeta?events= { WrappedSave: CORE, ResetType: "Premium", Version: "V"})"},
        {[&] { s.SellBlueprints({a, b}, 5, {}); },
         R"(POST /mobile/updateblueprint?events= {ActionType: "MultiSell", BlueprintIds: ["a","b"], LoreReward: "5", Version: "V"})"},
        {[&] { s.SplitBlueprint(a, b, {}); },
         R"(POST /mobile/updateblueprint?events= {ActionType: "Split", BlueprintId: "a", ProductName: "b", Version: "V"})"},
        {[&] { s.MergeBlueprints(a, b, 1.5e20 / 7, {}); },
         R"(POST /mobile/updateblueprint?events= {ActionType: "Merge", BlueprintId: "a", BlueprintIdMerge: "b", NewRevenue: 2.14285714285714E+19, Version: "V"})"},
        {[&] { s.OpenBoosterPackReward(a, 2, false, {}, {}); },
         R"(POST /mobile/updateboosterpack?events= {ActionType: "Open", BoosterUniqueId: "a", Index: 2, PayWithGems:False, Version: "V"})"},
        {[&] { s.OpenBoosterPackReward(a, 2, true, b, {}); },
         R"(POST /mobile/updateboosterpack?events= {ActionType: "Open", BoosterUniqueId: "a", Index: 2, PayWithGems:True, Promotion: "b", Version: "V"})"},
        {[&] { s.DiscardBoosterPack(a, {}); },
         R"(POST /mobile/updateboosterpack?events= {ActionType: "Discard", BoosterTypeId: "a", Version: "V"})"},
        {[&] { s.ExecuteHardReset({}); }, R"(POST /mobile/hardreset?events= {Version: "V"})"},
        {[&] { s.ManageFriend(a, b, {}, u"\", <save>\\\n"_s, {}); },
         R"(POST /mobile/managefriends?events= {ActionType: "a", FriendsId: "b", Reward: "", UserData: "\", <save>\\\n", Version: "V"})"},
        {[&] { s.ClaimEventReward(true, {}); },
         R"(POST /mobile/claimeventreward?events= { ActionType: "ClaimEventReward", VIP: "True", Version: "V", WrappedSave: CORE})"},
        {[&] { s.Register(a, u"device"_s, u"name"_s, b, game, {}); },
         R"(POST /mobile/register {PlatformName: "a", UserBucket: "b", UserName: "name", PushToken: "device", WrappedSave: CORE, Version: "V"})"},
        {[&] { s.GameCenterAuth(a, b, u"{}"_s, {}); },
         R"(POST /mobile/gamecenterauth?events= {GameCenterId: "a", IdentityId: "b", AuthToken: "PACKED"})"},
        {[&] { s.GoogleServerAuth(a, b, u"i"_s, {}); },
         R"(POST /dev/google {"authCode":"a", "idToken":"b", "gameId": "drel", "applicationId": 123456789012, "identityId": "i"})"},
        {[&] { s.GenericServerAuth(a, b, u"t"_s, {}, {}); },
         R"(POST /live/index {"authMethod":"a","playerId":"b","identity":null,"token":"t","gameId":"PREFIX"})"},
    };
    // clang-format on

    const auto wrapped = [&](const GameModel* core, const GameModel* eventGame) {
        // WrapSave is not given the version, so it is filled in here before the text is compared.
        SaveWrapper wrapper = WrapSave(core, eventGame, Settings.HashSeed);
        wrapper.Version = Constants::Instance->GetFullVersion();
        return ToJsonText(wrapper);
    };
    for (const Case& each : cases) {
        each.Start();
        Pass(0.5);
        const HttpRequest request = Http.Sent().back();
        // The host goes in first, while the only blank followed by a slash is the one before the
        // path. The saves go in last, so the earlier replacements can't change their contents.
        const QString expected = ToText(each.Request)
                                     .replace(u" /"_s, u" http://backend.test/"_s)
                                     .replace(u"\"V\""_s, ToJsonText(Constants::Instance->GetFullVersion()))
                                     .replace(u"PREFIX"_s, Constants::Instance->Get(Constants::Type::GamePrefix))
                                     .replace(u"PACKED"_s, PackText(u"{}"_s))
                                     .replace(u"CORE"_s, wrapped(game.get(), nullptr))
                                     .replace(u"EVENT"_s, wrapped(nullptr, game.get()));
        EXPECT_EQ(Format(u"{0} {1} {2}", request.Method.data(), request.Url, request.Body.data()), expected);
    }
}

TEST_F(ServerClientTest, TheSwitchesChooseHostAndStage)
{
    using namespace ServerOperations;
    // The qualified name is needed because the fixture has a member called Settings, which hides
    // the type.
    wrenfall::Settings hosts;
    hosts.GameServerHost = u"game"_s;
    hosts.SignInHost = u"signin"_s;
    hosts.ServerAuthHost = u"auth"_s;
    hosts.EventTestHost = u"event"_s;
    hosts.LoadUrl = u"elsewhere"_s;
    const auto addresses = [&] {
        QStringList all;
        // One operation for each rule: SAVE uses the game server, LOAD has an address of its own,
        // GAME_CENTER_AUTH ignores the switches and GENERIC_SERVER_AUTH changes both host and
        // stage.
        for (const auto* operation : {&SAVE, &LOAD, &GAME_CENTER_AUTH, &GENERIC_SERVER_AUTH})
            all.append(ServerCall(*operation).Address(hosts));
        return all.join(u' ');
    };
    EXPECT_EQ(addresses(), u"game/mobile/save elsewhere game/mobile/gamecenterauth auth/live/index");
    hosts.UseTestEnvironment = true;
    EXPECT_EQ(addresses(), u"game/test/save game/test/load game/mobile/gamecenterauth signin/dev/index");
    // Adds to the test environment and wins over it for saving and loading. The sign-in operations
    // keep the addresses they had.
    hosts.UseEventTestServer = true;
    EXPECT_EQ(addresses(), u"event/steam/save event/steam/load game/mobile/gamecenterauth signin/dev/index");
}

TEST_F(ServerClientTest, ACallWaitsForThePromotionsAndNeedsAUser)
{
    // A null text means that the promotions are not known yet. The call is held back without a
    // request, even for 30 seconds, and then goes out with the promotions as its query.
    Host.Promos = QString();
    Storage().RefreshMeta({});
    Pass(30);
    EXPECT_THAT(Http.Sent(u"/loadmeta"_s), testing::IsEmpty());
    Host.Promos = u"?events=Sale"_s;
    Pass(0.5);
    auto headers = Http.Sent(u"/loadmeta?events=Sale"_s).at(0).Headers;
    EXPECT_EQ(headers.At(u"userid"_s), u"user1");
    EXPECT_EQ(headers.At(u"gameauthtoken"_s), TOKEN);
    EXPECT_EQ(headers.At(u"username"_s), u"unnamed");
    // Without a hub user the header is left out altogether, not sent empty.
    EXPECT_FALSE(headers.Contains(u"vessahubid"_s));

    // The name is percent-encoded as UTF-8: ë becomes %C3%AB, and the line break becomes %0D%0A,
    // which keeps it from ending the header early.
    Host.Name = u"Zoë\r\nA"_s;
    Host.HubUser = u"hub1"_s;
    DiscardAnsweredWith(200, MetaJson());
    headers = Http.Sent().back().Headers;
    EXPECT_EQ(headers.At(u"username"_s), u"Zo%C3%AB%0D%0AA");
    EXPECT_EQ(headers.At(u"vessahubid"_s), u"hub1");

    // The user id 0 stands for no user. The callback still runs, with an error and without a
    // request.
    Storage().SetUser(u"0"_s, {}, TOKEN);
    EXPECT_EQ(DiscardAnsweredWith(200, MetaJson()), 0u);
    EXPECT_EQ(error, u"invalid user");
}

TEST_F(ServerClientTest, EachFailureHasItsTextAndAtMostOneRetry)
{
    struct Case {
        int Code;
        const char* Body;
        const char* Error;
        std::size_t Requests;
    };
    // Integrity and authentication failures are final after one request, the others are tried
    // twice. Both code and body decide: a 502 is an authentication failure or a connection problem
    // depending on its text, while "Task timed out" reads differently under 500 and 504.
    const Case cases[] = {
        {409, "", "Code 409: Savegame integrity violation!\n", 1},
        {200, R"({"errorMessage":"expired client"})", "Code 200: Savegame integrity violation!\n", 1},
        {403, "", "Code 403: Authentication failed!\n", 1},
        {502, "auth error", "Code 502: Authentication failed!\n", 1},
        {500, "Task timed out", "Code 500: Unhandled server error!\n", 2},
        {504, "Task timed out", "Code 504: Server timed out. Please try again in a few seconds.\n", 2},
        {502, "CloudFront", "Code 502: CloudFront connection problem. Please try again in a few seconds.\n", 2},
        {200, "null", "Code 200: Unhandled response!\nnull\n", 2},
        {404, "", "Code 404: Unhandled response!\n\n", 2},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Error);
        // A good answer restores the connection, without which the next failure would not be
        // retried. The two flags are reset by hand, so that what is seen afterwards comes from
        // this case.
        DiscardAnsweredWith(200, MetaJson());
        EXPECT_TRUE(record && Storage().IsConnectedProperly());
        Storage().OutdatedMeta = Storage().RemoteStorage.SavegameIntegrityError = false;

        EXPECT_EQ(DiscardAnsweredWith(each.Code, each.Body), each.Requests);
        EXPECT_EQ(error, ToText(each.Error));
        EXPECT_TRUE(Storage().OutdatedMeta);
        EXPECT_FALSE(Storage().IsConnectedProperly());
        EXPECT_EQ(Storage().RemoteStorage.SavegameIntegrityError, error.contains(u"integrity"));
    }
    // The last case left the connection marked as failed, so this request gets no second try.
    EXPECT_EQ(DiscardAnsweredWith(500, ""), 1u) << "a failure after a failure is final at once";

    DiscardAnsweredWith(200, MetaJson());
    Http.Stall(u"/loadmeta"_s);
    const double start = Clock.RunningSeconds();
    Await([&](auto done) { Storage().RefreshMeta(done); });
    // The stalled refresh gives up after 20 seconds. Unlike the answers above, it leaves the
    // connection marked as good.
    EXPECT_NEAR(Clock.RunningSeconds() - start, 20, 0.2);
    EXPECT_EQ(error, u"Code 0: Local error! Please check your internet connection!");
    EXPECT_TRUE(Storage().IsConnectedProperly());
}

TEST_F(ServerClientTest, AnIntegrityViolationAfterAVideoOwesAFreeOne)
{
    Preferences& preferences = *Preferences::Instance;
    // The value 1 marks a video whose reward is not confirmed; a good answer removes the key.
    preferences.SetInt(RemoteStorage::VIDEO_CREDIT, 1);
    DiscardAnsweredWith(200, MetaJson());
    EXPECT_FALSE(preferences.HasKey(RemoteStorage::VIDEO_CREDIT));

    preferences.SetInt(RemoteStorage::VIDEO_CREDIT, 1);
    DiscardAnsweredWith(409, "");
    DiscardAnsweredWith(200, MetaJson());
    // With a violation in between, the good answer doesn't remove the key: the value is 2, and the
    // popup is due.
    EXPECT_EQ(preferences.GetInt(RemoteStorage::VIDEO_CREDIT), 2);
    EXPECT_TRUE(Storage().RemoteStorage.GetVideoCreditPopup);
}

TEST_F(ServerClientTest, AMetaAnswerIsReadPackedOrPlainAndItsSaveIsChecked)
{
    const QByteArray json = MetaJson(R"("ShowSyncError":true,"SavegameData":)" + ServerSave(Workshop(8).get()) + ',');
    // While the game isn't running the message must wait. It appears once the game runs again, and
    // the flag in the record is already cleared by then.
    Host.Running = false;
    // The packed form arrives as a JSON string, quotes included. The same record is sent as plain
    // JSON further down.
    DiscardAnsweredWith(200, ToJsonText(PackText(QString::fromUtf8(json))).toUtf8());
    EXPECT_EQ(record->CoreGame->Money, 8);
    EXPECT_FALSE(record->ShowSyncError);
    Host.Running = true;
    Pass(1);
    EXPECT_EQ(Host.Messages, QStringList{u"SavegameIntegrityError"_s});

    // Changing a time makes the hash of the save fail. The record itself is still accepted without
    // an error, only its game is missing. The copy is needed because replace changes the array in
    // place.
    DiscardAnsweredWith(200, QByteArray(json).replace("\"4000\"", "\"1\""));
    EXPECT_TRUE(error.isNull());
    EXPECT_FALSE(record->CoreGame) << "the hash covers the times";

    // Valid JSON is not enough to pass as a record; the answer is turned down and its text becomes
    // the error.
    DiscardAnsweredWith(200, R"({"CurrentLore":1})");
    EXPECT_FALSE(record);
    EXPECT_EQ(error, uR"({"CurrentLore":1})");
}

TEST_F(ServerClientTest, NoTokenReachesALogOrAnErrorText)
{
    // Static, because the message handler is a plain function pointer and its lambda can't capture
    // a local.
    static QString logged;
    const auto previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { logged += line; });
    const QByteArray packed = PackText(uR"({"Platform":{"AuthToken":"secret"}})"_s).toUtf8();
    // The token turns up in cut JSON, in JSON escaped within a string, in plain text, in a packed
    // record and in a packed record that is cut short. So hiding it can't depend on the answer
    // being readable.
    const QByteArray bodies[] = {
        R"({"Platform":{"AuthToken": "a, secret","DevicePushToken":"secret)",
        R"("{\"errorMessage\":1,\"AuthToken\":\"secret\"}")",
        "no such user: " + TOKEN.toUtf8(),
        '"' + packed + '"',
        '"' + packed.chopped(5),
    };
    for (const QByteArray& body : bodies) {
        for (const int code : {200, 400}) {
            DiscardAnsweredWith(code, body);
            EXPECT_FALSE(error.isEmpty());
            logged += error;
        }
    }
    // Puts the earlier handler back before the checks, so that their own output is not collected.
    qInstallMessageHandler(previous);
    // Shows that the log was really collected; the two checks below would also pass on an empty
    // one.
    EXPECT_TRUE(logged.contains(u"invalid metaData"));
    EXPECT_FALSE(logged.contains(u"secret")) << qPrintable(logged);
    // Packed text can be unpacked by whoever reads the log, so a stretch of 16 characters from its
    // middle must be absent as well.
    EXPECT_FALSE(logged.contains(QString::fromUtf8(packed.sliced(16, 16))));
}

TEST_F(ServerClientTest, AServerLoadGivesTheGameItsAgeOrNothing)
{
    LoadedGame game;
    const auto load = [&](int code, const QByteArray& body) {
        // The question mark keeps the route from matching loadmeta and loadpremium, whose
        // addresses begin the same way.
        Http.On(u"/load?"_s, code, body);
        Storage().Load([&](LoadedGame loaded, const QString& text) { std::tie(game, error) = std::tie(loaded, text); },
                       true);
        Pass(0.5);
    };
    const QByteArray save = ServerSave(Workshop(1).get(), Workshop(2).get());
    load(200, save);
    EXPECT_TRUE(error.isNull());
    EXPECT_EQ(game.EventGame->Money, 2);
    EXPECT_FLOAT_EQ(game.SecondsSinceLastSession, 6);
    // The answer has null for the time of the event save, which gives an age of 0 and not an
    // error.
    EXPECT_EQ(game.SecondsSinceLastSessionEvent, 0);

    // With a time filled in, the hash of the event save no longer matches. The error names the
    // second save, and the core workshop is still delivered.
    load(200, QByteArray(save).replace(R"("LastModifiedEvent":null)", R"("LastModifiedEvent":"1")"));
    EXPECT_EQ(error, u"Invalid savegame2: Hash doesn't match");
    EXPECT_TRUE(game.CoreGame && !game.EventGame);

    // For a load, 404 means that the server has no save: neither an error nor a game, and the
    // current game is empty too.
    load(404, "Not found");
    EXPECT_TRUE(error.isNull() && !game.CoreGame && !Storage().CurrentStoreObject);
    // A page in place of a save is an error even with code 200.
    load(200, "<html>");
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(ServerClientTest, AHardResetDeletesNothingBeforeTheServerConfirms)
{
    // Gives the reset a file to delete; the second that passes lets the save reach the disk.
    Storage().Save(Workshop(1), nullptr, {}, false, false);
    Pass(1);
    // Only the last answer is a confirmation. Code 200 with an empty body isn't one, and neither
    // is the 404 that a load takes for an empty account.
    const std::pair<int, QByteArray> answers[] = {{500, ""}, {404, ""}, {200, ""}, {200, MetaJson()}};
    for (const auto& [code, body] : answers) {
        // Checked at the start of a round, so it shows what the answer of the round before did.
        // The effect of the last answer is checked after the loop.
        EXPECT_TRUE(Engine.Files.Exists(u"save.dat"_s) && !Host.UserDeleted);
        Http.On(u"/hardreset"_s, code, body);
        Await([&](auto done) { Storage().ExecuteHardReset(done); });
    }
    EXPECT_TRUE(!Engine.Files.Exists(u"save.dat"_s) && Host.UserDeleted);
}

} // namespace
} // namespace wrenfall
