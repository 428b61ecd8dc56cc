/*
 * Checks how sign-ins with other providers join the hub login, survive restarts and end.
 * SocialSignIn brings up a prompt, the test answers it in the player's place, and then a login
 * goes out with the providers' entries behind the hub's own. The prompt is reached through one
 * shared instance, so a test has to answer it before it asks for the next. The last test turns to
 * the account files of older versions.
 */
#include "engine/data/SerializationHelper.h"
#include "hub/TestHub.h"
#include "hub/signin/GameCenterAuthProvider.h"
#include "platform/accounts/GameCenterStandIn.h"
#include "platform/accounts/SignInPrompt.h"

namespace wrenfall {
namespace {

using namespace AuthProviderKey;

class SignIn : public TestHub {
protected:
    // Expects exactly one hub login after the answer, whether the player accepts or declines. It
    // suits only sign-ins that ask the player; the others call SocialSignIn directly.
    void SignInWith(const QString& key, bool accept = true)
    {
        const std::size_t logins = Bodies("auth").size();
        Platform().SocialSignIn(key);
        Pass(1);
        EXPECT_EQ(Bodies("auth").size(), logins) << "the hub login waits for the player";
        Answer(accept);
        EXPECT_EQ(Bodies("auth").size(), logins + 1);
    }

    void Answer(bool accept)
    {
        SignInPrompt& prompt = *SignInPrompt::Instance;
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(prompt.IsPending);
        accept ? prompt.Accept() : prompt.Decline();
        Pass(1);
        EXPECT_FALSE(Platform().SyncInProgress());
    }

    void AddGameCenter(bool canSign)
    {
        gameCenter.emplace(*SignInPrompt::Instance, canSign);
        Platform().AuthProviders.Add<GameCenterAuthProvider>(GAME_CENTER, *gameCenter, Game).Start();
    }

    QString Methods() const { return LastLoginMethods().join(u' '); }

private:
    std::optional<GameCenterStandIn> gameCenter;
};

TEST_F(SignIn, ProvidersOutlastARestartWithFreshCredentialsUntilSignedOut)
{
    Start();
    EXPECT_FALSE(SignInPrompt::Instance->IsPending);
    EXPECT_TRUE(Platform().Username().isNull());

    SignInWith(PLAY_GAMES);
    // Entry 0 is the hub's own, so 1 is the first provider. Its token must differ in the next
    // login, while the player id stays the same even after a restart.
    const Json first = Bodies("auth").back()[1];
    SignInWith(FACEBOOK);
    EXPECT_EQ(Methods(), u"kyn joogle facebook"_s);
    EXPECT_NE(Bodies("auth").back()[1]["authToken"], first["authToken"]);

    Start();
    EXPECT_EQ(Methods(), u"kyn joogle facebook"_s);
    EXPECT_EQ(Bodies("auth").back()[1]["authPlayerId"], first["authPlayerId"]);
    EXPECT_EQ(Platform().UsernameForFriends(), u"Local Player"_s);

    Platform().SocialSignOut(FACEBOOK);
    EXPECT_EQ(Platform().AuthProviders.ActiveAuthMethod(), PLAY_GAMES);
    Platform().SocialSignOut(PLAY_GAMES);
    Hub().Login(false);
    EXPECT_EQ(Methods(), u"kyn"_s);
}

TEST_F(SignIn, DecliningStoresNoAccountAndIsRemembered)
{
    Start();
    SignInWith(PLAY_GAMES, false);
    SignInWith(FACEBOOK, false);
    Start();
    EXPECT_EQ(Methods(), u"kyn"_s);
    // The refusal is stored where an account would be, so it must not be mistaken for a sign-in.
    EXPECT_EQ(Prefs().GetString(u"GPS_SERVER_AUTH"_s), u"DECLINED"_s);
    EXPECT_FALSE(Platform().IsSignedInWithAuthMethod(PLAY_GAMES) || Platform().IsSignedInWithAuthMethod(FACEBOOK));
}

TEST_F(SignIn, AOneTimeCodeIsNeverOfferedTwice)
{
    Start();
    SignInWith(PLAY_GAMES);
    const Json used = Bodies("auth").back()[1]["authToken"];
    Platform().SocialSignIn(PLAY_GAMES);
    Pass(1);
    EXPECT_NE(Bodies("auth").back()[1]["authToken"], used);
}

TEST_F(SignIn, ALogoutOutsideTheGameSignsFacebookOut)
{
    Start();
    SignInWith(FACEBOOK);
    Prefs().DeleteKey(u"StandIn/Facebook/SignedIn"_s);
    Start();
    EXPECT_EQ(Methods(), u"kyn"_s);
    EXPECT_FALSE(Platform().IsSignedInWithAuthMethod(FACEBOOK));
}

TEST_F(SignIn, TheOlderPlayGamesSignInTakesTheCurrentOnesPlace)
{
    Start();
    SignInWith(PLAY_GAMES);
    int offers = 0;
    const auto subscription = Platform().OnNewerSaveGamesAvailable.Subscribe([&] { ++offers; });
    SignInWith(LEGACY_PLAY_GAMES);
    EXPECT_EQ(offers, 1);
    EXPECT_FALSE(Platform().IsSignedInWithAuthMethod(LEGACY_PLAY_GAMES));

    Platform().SocialSignIn(PLAY_GAMES);
    Pass(1);
    // The login calls the current sign-in joogle and the older one google. Once the older has
    // taken over, asking for the current one again changes nothing.
    EXPECT_EQ(Methods(), u"kyn google"_s);
    EXPECT_FALSE(Platform().IsSignedInWithAuthMethod(PLAY_GAMES));
}

TEST_F(SignIn, GameCenterGivesUpAfterThreeSecondsAndMakesUpForALateSuccess)
{
    Start();
    AddGameCenter(true);
    // Still waiting at 2.5 seconds, given up at 3.5. The prompt stays open, so the player can
    // accept it after the timeout.
    Pass(2.5);
    EXPECT_TRUE(Platform().SyncInProgress());
    Pass(1);
    EXPECT_FALSE(Platform().SyncInProgress());
    EXPECT_TRUE(Game.Tracked.Contains(u"GameCenterTimeout"_s));

    Answer(true);
    EXPECT_EQ(Methods(), u"kyn gamecenter"_s);
    Platform().SocialSignOut(GAME_CENTER);
    Platform().SocialSignIn(GAME_CENTER);
    Pass(1);
    EXPECT_EQ(Methods(), u"kyn"_s) << "it authenticates once a run";
}

TEST_F(SignIn, GameCenterTellsThePlayerWhyItFailed)
{
    for (const bool accept : {false, true}) {
        // Clears what the round before stored, so that the player is asked again. Declining gives
        // code 2, accepting without the ability to sign gives code 3 and a reason.
        Prefs().DeleteKey(u"GC_ID"_s);
        Start();
        AddGameCenter(false);
        Pass(0.5);
        Answer(accept);
    }
    EXPECT_EQ(Game.Calls,
              (QStringList{u"GameCenterAuthError Code 2"_s,
                           u"GameCenterAuthError Code 3Current platform doesn't support GameCenter."_s}));
}

TEST_F(SignIn, TheFilesOfOlderVersionsNameTheAccountBeforeThePreferences)
{
    const auto sentId = [&] {
        Start();
        return Bodies("auth").back()[0]["authPlayerId"];
    };
    Engine.Files.Write(u"vessahubAuth.dat"_s, "second;token");
    // The second field must be the salted hash of the id, unlike the other file, which pairs an id
    // with a token.
    Engine.Files.Write(u"vessahub.dat"_s, "first;" + SerializationHelper::Hash(u"first"_s, Settings.HubSalt).toUtf8());
    EXPECT_EQ(sentId(), "first");
    // The first file served for one start only, so the second now has its turn.
    EXPECT_EQ(sentId(), "second");

    // A wrong hash and a surplus field rule both files out, which leaves the account stored by
    // earlier logins. The rejected file is removed all the same.
    Engine.Files.Write(u"vessahub.dat"_s, "forged;0123");
    Engine.Files.Write(u"vessahubAuth.dat"_s, "one;too;many");
    EXPECT_EQ(sentId(), "hub1");
    EXPECT_FALSE(Engine.Files.Exists(u"vessahub.dat"_s));
}

} // namespace
} // namespace wrenfall
