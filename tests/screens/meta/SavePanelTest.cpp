/*
 * Checks the save panel with its sign-in rows, and what other screens take from it. A sign-in goes
 * from the platform manager to a prompt that must be accepted, and reaches the rows and the panel
 * only as time passes. The platform then has one active provider, whose name the panel shows and
 * hands on to the friends' dynasty. The options screen keeps rows of its own for the providers,
 * and they must agree with the panel's.
 */
#include "MetaScreensFixture.h"
#include "hub/PlatformManager.h"
#include "loca/Localization.h"
#include "platform/accounts/SignInPrompt.h"
#include "screens/meta/AuthProviderContext.h"
#include "screens/meta/SaveContext.h"
#include "screens/meta/friends/FriendsContext.h"
#include "shell/DrelMain.h"
#include "shell/loading/LoadingContext.h"

namespace wrenfall {
namespace {

using SavePanelTest = MetaScreensFixture;

// The panel hangs on the loading screen and not on the meta layer, so it is reached through
// DrelMain.
SaveContext& Panel() { return *DrelMain::Instance->LoadingContext->SaveContext; }

TEST_F(SavePanelTest, EachProviderRowShowsItsOwnPictures)
{
    struct Case {
        QString Method;
        QString Image;
        QString AchievementImage;
        QString AuthName;
    };
    // The shown name is not always the method's own: GameCenter becomes Game Center. A method that
    // is not known gives empty texts throughout, so its row has nothing to show.
    const Case cases[]{
        {u"Google Play Games"_s, u"Sprites/games_controller"_s, u"Sprites/games_achievements"_s,
         u"Google Play Games"_s},
        {u"GameCenter"_s, u""_s, u"Sprites/neutral_achievements"_s, u"Game Center"_s},
        {u"Steam"_s, u"Sprites/Steam"_s, u"Sprites/neutral_achievements"_s, u"Steam"_s},
        {u"Facebook"_s, u"Sprites/facebook_login"_s, u""_s, u"Facebook"_s},
        {u"Unheard of"_s, u""_s, u""_s, u""_s},
    };
    for (const Case& test : cases) {
        const AuthProviderContext row(test.Method);
        EXPECT_EQ(row.Image.value(), test.Image) << test.Method.toStdString();
        EXPECT_EQ(row.AchievementImage.value(), test.AchievementImage) << test.Method.toStdString();
        EXPECT_EQ(row.AuthName.value(), test.AuthName) << test.Method.toStdString();
    }
    // This provider's label is a translated phrase and not a fixed name, so a row that already
    // exists has to follow a change of language.
    const AuthProviderContext legacy(u"Google+"_s);
    EXPECT_EQ(legacy.AuthName.value(), "Find an older Google Play Games save");
    Localization::Instance->SetLanguage(u"German"_s);
    EXPECT_EQ(legacy.AuthName.value(), "Älteren Google Play Games-Spielstand suchen") << "at once, without a frame";
    // Goes back to English, since the language is set on a shared instance and not on the row.
    Localization::Instance->SetLanguage(u"English"_s);
}

TEST_F(SavePanelTest, TheNameFollowsTheActiveProviderAndTheOptionsListTheSameProviders)
{
    // Fatal because the reference below needs the entry. It is kept for the whole test, so the row
    // has to live through the sign-ins and sign-outs.
    ASSERT_EQ(Panel().AuthMethods.Count(), 1);
    AuthProviderContext& row = *Panel().AuthMethods[0];
    Panel().Update(0);
    EXPECT_TRUE(Panel().ShowAuthPanel);
    EXPECT_FALSE(row.IsSignedIn);

    // Signing in only brings up the prompt, so a second passes before it is accepted and another
    // for the result to arrive. The fatal check inside needs a function without a result, and when
    // it fails it leaves this lambda and not the test.
    const auto signIn = [this](const QString& method) {
        DrelMain::Instance->PlatformManager.SocialSignIn(method);
        Pass(1);
        ASSERT_TRUE(SignInPrompt::Instance->IsPending);
        SignInPrompt::Instance->Accept();
        Pass(1);
    };
    signIn(u"Google Play Games"_s);
    EXPECT_TRUE(row.IsSignedIn);
    Meta().OnOptionsClicked();
    EXPECT_TRUE(Screen().AuthProviders[0]->IsSignedIn) << "the options' row shows it the moment they open";
    Meta().OnOptionsClosed();

    // A sign-out leaves the provider that is still signed in as the active one.
    signIn(u"Facebook"_s);
    DrelMain::Instance->PlatformManager.SocialSignOut(u"Facebook"_s);
    Pass(1);
    EXPECT_TRUE(Panel().IsSignedIn);
    const QString name = Panel().Username;
    EXPECT_FALSE(name.isEmpty());

    // Then the hub's own sign-in is the active one, which has no name of a social account.
    row.OnSocialSignOut();
    Pass(1);
    EXPECT_FALSE(row.IsSignedIn);
    // Even with no social account left the panel shows a name, the one the platform itself
    // reports.
    EXPECT_EQ(Panel().Username.value(), DrelMain::Instance->PlatformManager.Username());

    QStringList listed;
    for (const AuthProviderContext* provider : Screen().AuthProviders)
        listed << provider->AuthMethod();
    // Compared as a whole list, so an additional row or another order fails too.
    EXPECT_EQ(listed, (QStringList{u"Google Play Games"_s, u"Google+"_s})) << "neither mail nor the social network";
}

TEST_F(SavePanelTest, TheDynastyTakesTheNameOfASignIn)
{
    FriendsContext& friends = *Meta().FriendsContext;
    PlatformManager& platform = DrelMain::Instance->PlatformManager;
    // Facebook is signed in last, so signing out of it below leaves Google Play Games to take
    // over.
    for (const QString& method : {u"Google Play Games"_s, u"Facebook"_s}) {
        platform.SocialSignIn(method);
        Pass(1);
        ASSERT_TRUE(SignInPrompt::Instance->IsPending);
        SignInPrompt::Instance->Accept();
        Pass(1);
    }
    // Leaving one sign-in makes the other the active one.
    platform.SocialSignOut(u"Facebook"_s);
    ASSERT_TRUE(PassUntil([&platform] { return platform.IsSignedInSocial(); }));
    // As if the account had just been renamed.
    Panel().Username = u"Before"_s;
    // Panel and dynasty both hold a name that the platform does not give, so a match afterwards
    // can only come from Update.
    friends.DynastyName = u"Before"_s;
    Panel().Update(0);
    EXPECT_EQ(friends.DynastyName.value(), platform.UsernameForFriends());
    EXPECT_NE(friends.DynastyName.value(), u"Before");
}

TEST_F(SavePanelTest, TheWorkshopsStandStillWhileThePanelIsOpen)
{
    Meta().OnSaveClicked();
    EXPECT_TRUE(Meta().SavePopup);
    // Opening the panel stops the game itself, and closing it through the general close has to
    // start it again, or the workshops would stay still.
    EXPECT_FALSE(Ingame::Instance->Running);
    Meta().OnCloseAllPopups();
    EXPECT_FALSE(Meta().SavePopup);
    EXPECT_TRUE(Ingame::Instance->Running);
}

} // namespace
} // namespace wrenfall
