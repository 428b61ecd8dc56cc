/*
 * Runs the hub client against a scripted server and checks what it sends and what it keeps. A test
 * scripts answers with Http.On, calls Start, lets time go by with Pass and reads the requests back
 * through Bodies. A second Start acts as a restart: stored files, preferences and recorded
 * requests carry over, so later counts include earlier requests. The last test leaves the fixture
 * out and drives a KynManagerOssin with a TestEngine and clock of its own.
 */
#include "hub/KynManagerOssin.h"
#include "hub/TestHub.h"
#include "platform/LocalNotifications.h"

namespace wrenfall {
namespace {

using HubClient = TestHub;

// The code goes in as it stands, so a caller passes a number bare and brings the quotes along for
// a string. Passing 0 gives a numeric errorCode, while the method is quoted here.
QByteArray Refusal(const char* code, const char* method)
{
    return Format(uR"([{"errorCode":{0},"errorMessage":"no","errorData":{"authMethod":"{1}"}}])", code, method)
        .toUtf8();
}

TEST_F(HubClient, FirstLoginIsAnonymousAndTheNextOneNamesTheAccount)
{
    Start();
    ASSERT_EQ(Bodies("auth").size(), 1u);
    EXPECT_EQ(Bodies("auth")[0],
              Json::parse(R"([{"authMethod":"kyn","authPlayerId":"","authToken":"","returnError":null,
                                                  "gameId":"drel","gameUserId":"0","version":"2"}])"));
    // The token in this request comes from the login's answer, so the campaigns can only be
    // fetched after a login.
    EXPECT_EQ(Bodies("campaigns").at(0), Json::parse(R"({"kynAuthToken":"hub-secret","id":"hub1","gameId":"drel",
        "version":"2","language":"English","app":"drel","transactionsVersion":"1"})"));
    EXPECT_TRUE(Hub().KynIsReady);
    EXPECT_TRUE(Hub().Campaigns.value().at(0).IsNews());

    Start();
    EXPECT_EQ(Bodies("auth").at(1)[0]["authPlayerId"], "hub1");
    EXPECT_EQ(Bodies("auth").at(1)[0]["authToken"], "hub-secret");
}

TEST_F(HubClient, WithoutAHubTheCampaignsAreEmptyAndLoginsStopAfterTwo)
{
    // No value means the client is still waiting; an empty list means it has stopped waiting. Ten
    // seconds of silence turn the first into the second.
    Http.Stall(u"/live/"_s);
    Start();
    EXPECT_FALSE(Hub().Campaigns);
    Pass(10);
    EXPECT_TRUE(Hub().Campaigns.value().empty());
    Pass(120);
    EXPECT_EQ(Bodies("auth").size(), 2u);
    EXPECT_FALSE(Hub().KynIsReady);
    EXPECT_FALSE(Game.Tracked.Contains(u"KynAuthFailed"_s));
}

TEST_F(HubClient, TheCacheStandsInForAFailedFetchOrLoginUnlessItWasChanged)
{
    Start();
    // A status of 200 is not enough: a body that can't be read as campaigns leaves the cached one
    // in place.
    Http.On(u"/live/campaigns"_s, 200, "<html>Welcome to the hotel</html>");
    Start();
    EXPECT_EQ(Hub().Campaigns.value().size(), 1u);

    Http.Refuse(u"/live/"_s);
    Start();
    EXPECT_EQ(Hub().Campaigns.value().size(), 1u);

    // The server still refuses everything here, so only the cache could supply the campaign, and
    // one added space is enough to have it rejected.
    Engine.Files.Append(u"campaigns.dat"_s, " ");
    Start();
    EXPECT_TRUE(Hub().Campaigns.value().empty());
}

TEST_F(HubClient, OnlyARefusedProviderEarnsOneRetry)
{
    Start();
    // Logins counts the call to Login itself, so 2 means one retry and 1 means none. A refused kyn
    // entry earns no retry, nor does an unknown provider or an answer that is not a list.
    const struct {
        QByteArray Answer;
        std::size_t Logins;
    } cases[] = {
        {Refusal(R"("AUTH_FAILED")", "facebook"), 2},           {Refusal("0", "email"), 2}, {Refusal("0", "kyn"), 1},
        {Refusal(R"("UNKNOWN_AUTH_PROVIDER")", "facebook"), 1}, {"not a list", 1},
    };
    for (const auto& [answer, logins] : cases) {
        Http.On(u"/live/auth"_s, 401, answer);
        const std::size_t before = Bodies("auth").size();
        Hub().Login(false);
        Pass(2);
        EXPECT_EQ(Bodies("auth").size() - before, logins) << answer.toStdString();
    }
    EXPECT_FALSE(Hub().KynIsReady);
    EXPECT_TRUE(Hub().KynUser);
    // The earliest event belongs to the first case, which is why it names facebook.
    const EventParameters& tracked = Game.Tracked.At(u"KynAuthFailed"_s).front();
    EXPECT_EQ(tracked.At(u"errorMessage0"_s), u"no"_s);
    EXPECT_EQ(tracked.At(u"facebook"_s), true);
}

TEST_F(HubClient, SavesChangeOnlyWithAnAnswerAndNameTheDeviceOnlyWithConsent)
{
    Start();
    int changes = 0;
    const auto subscription = Hub().OnKynUserChanged.Subscribe([&](auto, auto) { ++changes; });
    std::vector<bool> added;
    const auto add = [&] {
        Hub().AddGame(u"u1"_s, u"t1"_s, std::nullopt,
                      [&](const KynUserPtr& user) { added.push_back(user != nullptr); });
        Pass(0.5);
    };

    // The body holds a good account, but the status is 500, so the callback gets null and no
    // change is raised.
    Http.On(u"/live/addsavegame"_s, 500, Account(R"({"id":"u1"})"));
    add();
    Game.Consent = true;
    Http.On(u"/live/addsavegame"_s, 200, Account(R"({"id":"u1"})"));
    add();
    add();
    EXPECT_EQ(added, (std::vector{false, true, false}));
    EXPECT_EQ(changes, 1);

    const auto sent = Bodies("addsavegame");
    // Three adds make two requests: the account already holds u1 by the third, which is answered
    // with null without asking the server.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0]["endpointData"]["advertisingId"].is_null());
    EXPECT_EQ(sent[1]["endpointData"]["advertisingId"], ToJson(Platform().AdvertisingId()));
    EXPECT_TRUE(sent[1]["endpointData"]["pushToken"].is_string());

    Hub().DeleteGame(u"u1"_s);
    Pass(0.5);
    EXPECT_TRUE(Hub().KynUser->SavesOf(u"drel"_s).empty());
}

TEST_F(HubClient, AnAccountWhoseIdCouldNotGoInAHeaderIsNoAccount)
{
    Start();
    // The escaped line break survives as JSON text and becomes a real one once parsed. The other
    // ids are empty, hold a space or are 300 characters long.
    const QByteArray ids[] = {"", "hub\\r\\nuserid: other", "hub 2", QByteArray(300, 'h')};
    for (const QByteArray& id : ids) {
        Http.On(u"/live/auth"_s, 200, R"({"id":")" + id + R"(","authToken":"hub-secret"})");
        Hub().Login(false);
        Pass(0.5);
        EXPECT_FALSE(Hub().KynIsReady) << id.left(20).toStdString();
        EXPECT_EQ(Hub().KynUser->id, u"hub1"_s) << "the last sound account stays";
    }
    Http.On(u"/live/auth"_s, 200, R"({"id":"hub2","authToken":"hub-secret"})");
    Hub().Login(false);
    Pass(0.5);
    EXPECT_TRUE(Hub().KynIsReady);
    EXPECT_EQ(Hub().KynUser->id, u"hub2"_s);
}

TEST_F(HubClient, DeletionAndConversionReportTheTruth)
{
    Start();
    // The status decides whether the account counts as deleted, and the body matters only to the
    // value. With 200 and "many" the deletion succeeds while the value falls back to -1; with 403
    // even a readable 42 is ignored.
    const struct {
        int Code;
        QByteArray Body;
        bool Deleted;
        int Value;
    } cases[] = {{200, "42", true, 42}, {200, "many", true, -1}, {403, "42", false, -1}};
    for (const auto& expected : cases) {
        Http.On(u"/live/"_s, expected.Code, expected.Body);
        // Optionals start out empty, so a callback that never runs fails the test instead of
        // passing for false.
        std::optional<bool> deleted;
        std::optional<int> value;
        Hub().DeleteKynAccount([&](bool success) { deleted = success; });
        Hub().RequestConversionValue(0.5f, u"USD"_s, 2, [&](int answer) { value = answer; });
        Pass(0.5);
        EXPECT_EQ(deleted, expected.Deleted);
        EXPECT_EQ(value, expected.Value);
    }
}

TEST_F(HubClient, ATrackingSessionEndsAfterHalfAnHourOfSilence)
{
    Start();
    // The limit lies at 1800 seconds: the event after 1799 stays in the session, the one after
    // 1801 opens another.
    for (const int silence : {0, 1799, 1801}) {
        Clock.Advance(silence);
        Hub().TrackEngagementEvent(EngagementTrackingTypes::promo_shown, {u"c1"_s, u"c2"_s});
    }
    const auto events = Bodies("trackevent");
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["eventType"], "promo_shown");
    EXPECT_EQ(events[0]["attributes"], Json::parse(R"({"campaignIds":["c1","c2"]})"));
    EXPECT_EQ(events[0]["sessionId"], events[1]["sessionId"]);
    EXPECT_NE(events[1]["sessionId"], events[2]["sessionId"]);
}

struct NotificationList : LocalNotifications, std::vector<LocalNotification> {
    void Schedule(const LocalNotification& notification) override { push_back(notification); }
    void CancelAll() override { clear(); }
};

TEST(RegionalHub, TimesItsPromotionsFromTheFirstStartAndAnnouncesWhatIsToCome)
{
    TestEngine world;
    world.Clock.SetNowMs(1'643'700'000'000); // between the event's first and second reminder
    const qint64 now = KynCampaign::Now(world.Clock);
    KynManagerOssin hub;
    NotificationList planned;
    int nextId = 7;
    hub.AppendCampaignNotifications(planned, nextId);
    EXPECT_EQ(nextId, 10);
    // The delay counts from now to a minute past the given time. With now at 1,643,700,000 that is
    // 808,860 seconds, a little over nine days.
    EXPECT_EQ(planned.at(2).DelaySeconds, 1'644'508'800 + 60 - now);

    hub.Wake();
    EXPECT_EQ(hub.KynUser->vip->rank, 4);
    const qint64 starterPack = hub.Campaigns->at(0).startTime;
    EXPECT_NEAR(starterPack, now + 6 * 3600, 128);
    EXPECT_TRUE(hub.Campaigns->at(3).IsPromo() && hub.Campaigns->at(3).IsActive(now));

    // The pack's start, six hours after the first one, has passed by now. A second Wake must keep
    // it, or the promotion would move away at each start.
    world.Clock.Advance(7 * 3600);
    hub.Wake();
    EXPECT_EQ(hub.Campaigns->at(0).startTime, starterPack);
    hub.AppendCampaignNotifications(planned, nextId);
    EXPECT_EQ(nextId, 15);
}

} // namespace
} // namespace wrenfall
