/*
 * Checks who the player is across restarts, when a video counts as watched, and what opened links
 * lead to. An identity is a user id and a token, held in a file and copied to the preferences;
 * registration, a hub save, damage or a refusal by the server can replace it. A player without one
 * is a guest with the id 0. The three fixture names are aliases of TestHub, so they group the
 * tests by name and share all its helpers.
 */
#include "hub/TestHub.h"

#include <QClipboard>
#include <QGuiApplication>

namespace wrenfall {
namespace {

using Identity = TestHub;
using Videos = TestHub;
using Links = TestHub;

// Holds the user id and the token with a semicolon between them. A guest has no such file.
const QString IDENTITY_FILE = u"authdata.dat"_s;

TEST_F(Identity, ComesFromTheFileOrElseFromThePreferences)
{
    // An id without a token is not enough to be a user, so the player starts as a guest.
    Prefs().SetString(u"USER_ID"_s, u"old"_s);
    Start();
    EXPECT_TRUE(Platform().LoggedIn() && Platform().IsGuest());

    // Anything after the token is ignored. Friends see the first eight characters of the id, so
    // 0123456789 becomes Player 01234567.
    Engine.Files.Write(IDENTITY_FILE, "0123456789;token;more");
    Start();
    EXPECT_EQ(Platform().UsernameForFriends(), u"Player 01234567"_s);
    EXPECT_EQ(Prefs().GetString(u"KNOWN_USER_IDS"_s), u"0,0123456789"_s);

    // None of these yields both an id and a token, so the copy in the preferences, stored by the
    // start before, has to supply them.
    for (const QByteArray damaged : {"", "no separator", ";"}) {
        Engine.Files.Write(IDENTITY_FILE, damaged);
        Start();
        EXPECT_FALSE(Platform().IsGuest());
        EXPECT_EQ(Platform().UserId(), u"0123456789"_s);
        EXPECT_EQ(Platform().GameAuthToken(), u"token"_s);
    }
    // The repeated starts with the same user must not add its id again.
    EXPECT_EQ(Prefs().GetString(u"KNOWN_USER_IDS"_s), u"0,0123456789"_s);
}

// The copy is written first, so a file that differs from it did not reach the disk whole, or has been damaged since.
TEST_F(Identity, ADamagedFileIsMovedAsideAndItsCopyTakesItsPlace)
{
    Engine.Files.Write(IDENTITY_FILE, "0123456789;token");
    Start();
    // A cut token and a changed digit still read as a valid pair, so only the comparison with the
    // copy reveals them. The literals are split because a hex escape would otherwise swallow the
    // letter e or the digit 6 that follows.
    for (const QByteArray damaged : {"0123456789;tok",
                                     "0123456789;to\x01"
                                     "en",
                                     "01234\xff"
                                     "6789;token",
                                     "0123456788;token"}) {
        Engine.Files.Write(IDENTITY_FILE, damaged);
        Start();
        EXPECT_EQ(Platform().UserId(), u"0123456789"_s) << damaged.constData();
        EXPECT_EQ(Platform().GameAuthToken(), u"token"_s);
        EXPECT_EQ(Engine.Files.Read(IDENTITY_FILE), "0123456789;token");
        EXPECT_EQ(Engine.Files.Read(IDENTITY_FILE + u".damaged"_s), damaged);
    }

    // Without a copy, a file that reads is all there is.
    Prefs().DeleteKey(u"AUTH_TOKEN"_s);
    // USER_ID is still stored, but without its token it does not count as a copy, so the shorter
    // token is accepted.
    Engine.Files.Write(IDENTITY_FILE, "0123456789;tok");
    Start();
    EXPECT_EQ(Platform().GameAuthToken(), u"tok"_s);
}

TEST_F(Identity, WhereTheFileAndItsCopyDifferedTheServerTellsWhichItKnows)
{
    Engine.Files.Write(IDENTITY_FILE, "u1;t1");
    Start();
    // The file now says t2 and the copy t1. The copy wins at the start, but t2 is not lost: it is
    // what the client falls back on when the server refuses t1.
    Engine.Files.Write(IDENTITY_FILE, "u1;t2");
    Start();
    EXPECT_EQ(Platform().GameAuthToken(), u"t1"_s);

    Platform().ReplaceRefusedUser();
    Pass(1);
    EXPECT_EQ(Game.Calls, QStringList{u"ReinitGameKeepingWorkshop"_s});
    EXPECT_FALSE(Platform().IsGuest());
    EXPECT_EQ(Platform().GameAuthToken(), u"t2"_s);
    // The copy must change along with the file, or the next start would prefer t1 again.
    EXPECT_EQ(Prefs().GetString(u"AUTH_TOKEN"_s), u"t2"_s);

    // Refused too: the player is.
    Platform().ReplaceRefusedUser();
    Pass(1);
    EXPECT_TRUE(Platform().IsGuest());
    EXPECT_EQ(Engine.Files.Read(IDENTITY_FILE + u".refused"_s), "u1;t2");
}

TEST_F(Identity, ARefusedUserWaitsAsideUntilItsWorkshopHasBecomeANewUser)
{
    Engine.Files.Write(IDENTITY_FILE, "u1;t1");
    Start();
    // The pair leaves both the file and the preferences, so a restart can't bring the refused user
    // back, and lives on only in the file set aside.
    Platform().ReplaceRefusedUser();
    Pass(1);
    EXPECT_EQ(Game.Calls, QStringList{u"ReinitGameKeepingWorkshop"_s});
    EXPECT_TRUE(Platform().LoggedIn() && Platform().IsGuest());
    EXPECT_FALSE(Engine.Files.Exists(IDENTITY_FILE) || Prefs().HasKey(u"USER_ID"_s));
    EXPECT_EQ(Engine.Files.Read(IDENTITY_FILE + u".refused"_s), "u1;t1");

    // The hub's newest save is most likely the refused one, and the workshop here would be thrown away for it.
    Http.On(u"/live/auth"_s, 200, Account(R"({"id":"u1","authToken":"t1","lastlogin":"9"})"));
    // A guest would normally go on with the newest hub save. Here the file set aside holds that
    // back.
    Start();
    EXPECT_FALSE(Game.Calls.contains(u"ReinitGame"_s));
    EXPECT_TRUE(Platform().IsGuest());

    // A registration that fails keeps the refused user aside; one that succeeds lets it go.
    Http.On(u"register"_s, 500, "");
    Game.TutorialProgressed = true;
    Pass(2);
    EXPECT_TRUE(Engine.Files.Exists(IDENTITY_FILE + u".refused"_s));
    Http.On(u"register"_s, 200, MetaJson(R"("Platform":{"UserId":"u2","AuthToken":"t2"},)"));
    // Long enough to outlast the wait after the failed attempt, which is at least five seconds.
    Pass(10);
    EXPECT_EQ(Engine.Files.Read(IDENTITY_FILE), "u2;t2");
    EXPECT_FALSE(Engine.Files.Exists(IDENTITY_FILE + u".refused"_s));
}

TEST_F(Identity, AGuestRegistersOncePastTheTutorialAndWaitsLongerAfterEachFailure)
{
    Host.Core = Workshop(1);
    std::vector<double> attempts;
    Http.On(u"register"_s, [&](const HttpRequest&) {
        attempts.push_back(Clock.RunningSeconds());
        // The attempt is recorded before it is counted, so the first two calls are refused and the
        // third succeeds.
        if (attempts.size() < 3)
            return HttpResponse{.Code = 400, .Body = "busy"};
        return HttpResponse{.Code = 200, .Body = MetaJson(R"("Platform":{"UserId":"u1","AuthToken":"t1"},)")};
    });
    Start();
    Pass(10);
    EXPECT_TRUE(attempts.empty());

    Game.TutorialProgressed = true;
    Pass(60);
    // Sixty seconds leave room for more, so exactly three also shows that success ends the
    // attempts. The waits grow from at least 5 to at least 10 seconds.
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_GE(attempts[1] - attempts[0], 5);
    EXPECT_GE(attempts[2] - attempts[1], 10);
    EXPECT_FALSE(Platform().IsGuest());
    EXPECT_EQ(Engine.Files.Read(IDENTITY_FILE), "u1;t1");
    // Registering also links the new user to the hub account, with figures from the workshop set
    // up above.
    ASSERT_EQ(Bodies("addsavegame").size(), 1u);
    EXPECT_EQ(Bodies("addsavegame")[0]["meta"]["Gems"], "5");
}

TEST_F(Identity, AnHourWithoutAServerTriesToRegisterAFewTimesAndWithoutAnyNever)
{
    Host.Core = Workshop(1);
    Http.Refuse(u"register"_s);
    Start();
    Game.TutorialProgressed = true;
    Pass(3600, 0.5f);
    // A retry every five seconds would make about 720 tries in the hour. The bounds below demand
    // waits that grow, yet not so far that the attempts cease.
    const auto tries = Http.Sent(u"register"_s).size();
    EXPECT_GE(tries, 10u);
    EXPECT_LE(tries, 20u);

    Settings.Offline = true;
    Start();
    Pass(600, 0.5f);
    EXPECT_EQ(Http.Sent(u"register"_s).size(), tries);
}

TEST_F(Identity, AUserIsLinkedToAnAccountThatLacksItAndNeverSwitchedAway)
{
    Engine.Files.Write(IDENTITY_FILE, "u1;t1");
    // The account offers a more recent save, but the player already has a user. That user is added
    // to the account and not exchanged for the other.
    Http.On(u"/live/auth"_s, 200, Account(R"({"id":"other","authToken":"t","lastlogin":"9"})"));
    Start();
    EXPECT_EQ(Bodies("addsavegame").size(), 1u);

    // Now the account lists u1, so the count stays at the one request made before.
    Http.On(u"/live/auth"_s, 200, Account(R"({"id":"u1","authToken":"t1"},{"id":"other","lastlogin":"9"})"));
    Start();
    EXPECT_EQ(Bodies("addsavegame").size(), 1u);
    EXPECT_EQ(Platform().UserId(), u"u1"_s);
    EXPECT_TRUE(Game.Calls.isEmpty());
}

TEST_F(Identity, AGuestGoesOnWithTheNewestHubSaveAndCanBeForgottenAgain)
{
    // The times arrive as text but must compare as numbers: 10 is later than 9, though it sorts
    // before it as a string.
    Http.On(u"/live/auth"_s, 200,
            Account(R"({"id":"a","lastlogin":"9"},{"id":"b","authToken":"tb","lastlogin":"10"})"));
    Start();
    // Taking the list out empties it, so the check further down sees only the calls that follow
    // ForceNewUser.
    EXPECT_EQ(std::exchange(Game.Calls, {}), (QStringList{u"BeginUserSwitch"_s, u"ReinitGame"_s}));
    EXPECT_EQ(Engine.Files.Read(IDENTITY_FILE), "b;tb");
    EXPECT_TRUE(Platform().LoggedIn() && !Platform().IsGuest());

    Platform().ForceNewUser({}, {});
    // Between the old user and the new guest nobody is logged in; the change completes while time
    // passes.
    EXPECT_FALSE(Platform().LoggedIn());
    Pass(1);
    EXPECT_EQ(Game.Calls, (QStringList{u"ResetTutorial"_s, u"ReinitGame"_s}));
    EXPECT_TRUE(Platform().LoggedIn() && Platform().IsGuest());
    EXPECT_EQ(Platform().UserId(), u"0"_s);
    EXPECT_FALSE(Engine.Files.Exists(IDENTITY_FILE) || Prefs().HasKey(u"AUTH_TOKEN"_s));
    EXPECT_TRUE(Platform().InviteLink().isNull());
}

TEST_F(Videos, TheAllowanceLimitsOnlySomePlacementsInSomeSegments)
{
    Start();
    Storage().PremiumData()->IsAdAvailable = 0;
    // With no videos left, the Default segment blocks Game_Screen and a placement without a name,
    // but not Level_Start. The other two segments leave Game_Screen open.
    const struct {
        QString Segment;
        QString Placement;
        bool IsAvailable;
    } cases[] = {
        {u"Default"_s, u"Game_Screen"_s, false},
        {u"Default"_s, QString(), false},
        {u"Default"_s, u"Level_Start"_s, true},
        {u"NoLimit"_s, u"Game_Screen"_s, true},
        {u"PredictionBasedAds"_s, u"Game_Screen"_s, true},
    };
    for (const auto& [segment, placement, isAvailable] : cases) {
        Prefs().SetString(u"IronSourceSegment"_s, segment);
        EXPECT_EQ(Platform().IsAdAvailableForPlacement(placement), isAvailable) << qPrintable(segment + placement);
    }
}

TEST_F(Videos, OnlyAWatchedVideoCountsAsRevenue)
{
    Start();
    std::vector<bool> answers;
    // The unwatched video comes first, so the counter must still be 0 after it and 1 after the
    // second. Both are tracked as finished, and only Success tells them apart.
    for (const bool isWatched : {false, true}) {
        Platform().ShowAd(u"Boost"_s, {}, [&](bool success) { answers.push_back(success); });
        Ads.Answer(isWatched);
        Pass(0.5);
        EXPECT_EQ(Game.Tracked.At(u"AdFinished"_s).back().At(u"Success"_s), isWatched);
        EXPECT_EQ(Prefs().GetInt(u"videoswatched"_s), isWatched ? 1 : 0);
    }
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(Links, AnInviteReachesAnotherPlayerInItsLongAndItsShortForm)
{
    Start();
    // A guest has no invite link, so the player needs an id first.
    Platform().ForceNewUser(u"anna"_s, u"t"_s);
    const QString longLink = Platform().InviteLink();
    // The short link is not there at once; after this wait, InviteFriends puts it on the
    // clipboard.
    Pass(1);
    Platform().InviteFriends(u"Title"_s, u"Join me"_s, {});
    const QString shortLink = QGuiApplication::clipboard()->text();
    EXPECT_LT(shortLink.size(), longLink.size());

    // The same installation now plays the invited friend, who opens the short link at the start
    // and the long one while running.
    Platform().DeleteUser();
    Start(shortLink);
    Platform().ForceNewUser(u"ben"_s, u"t"_s);
    Engine.DeepLinkActivated.Raise(longLink);
    Pass(1);
    EXPECT_EQ(Prefs().GetString(u"OutstandingInvites"_s), u"anna;anna"_s);
    EXPECT_EQ(Prefs().GetString(u"OpenedFromLink"_s), u"NewUser"_s);
    EXPECT_EQ(Game.Tracked.At(u"InviteLinkClicked"_s).size(), 2u);
}

TEST_F(Links, OtherLinksInviteNobody)
{
    Start();
    const QString base = Settings.InviteHost + u"/?UserId="_s;
    // In turn: a foreign address, no id, an id holding the separator of the invite list, a link
    // inside the id, a prefix before the link, and broken percent escapes. With a;b let through,
    // one link would count as two inviters.
    for (const QString& link : QStringList{u"https://elsewhere.example/"_s, base, base + u"a;b"_s, base + u"a"_s + base,
                                           u"x"_s + base + u"a"_s, Settings.LinkDomain + u"/%%%"_s})
        Engine.DeepLinkActivated.Raise(link);
    Pass(1);
    EXPECT_FALSE(Prefs().HasKey(u"OutstandingInvites"_s));
}

TEST_F(Links, PushesWaitForTheHubAndThenFetchTheCampaignsOnce)
{
    Http.Refuse(u"/live/auth"_s);
    Start(u"wrenfall://push?campaignId=c2&messageType=opened"_s);
    Engine.DeepLinkActivated.Raise(u"wrenfall://push?campaignId=c1&messageType=clicked"_s);
    // Without a messageType there is no event to report, so three pushes lead to two events.
    Engine.DeepLinkActivated.Raise(u"wrenfall://push?campaignId=c3"_s);
    Pass(1);
    EXPECT_TRUE(Bodies("trackevent").empty());

    Http.Forget(u"/live/auth"_s);
    Hub().Login(false);
    Pass(1);
    const auto events = Bodies("trackevent");
    ASSERT_EQ(events.size(), 2u);
    // The click goes out first, although the opened push arrived before it with the start.
    EXPECT_EQ(events[0]["eventType"], "push_clicked");
    EXPECT_EQ(events[0]["attributes"]["campaignIds"][0], "c1");
    EXPECT_EQ(events[1]["eventType"], "push_opened");
    EXPECT_EQ(Bodies("campaigns").size(), 2u); // the login's, and this one
}

} // namespace
} // namespace wrenfall
