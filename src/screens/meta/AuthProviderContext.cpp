/*
 * Turns a provider's key into the pictures and name of its row, and passes the row's sign-in state
 * and buttons through to PlatformManager under that same key. The looks are read once at
 * construction, and the name again after a change of language. The signed-in flag is polled, so it
 * is as fresh as the last Update.
 */
#include "screens/meta/AuthProviderContext.h"

#include "hub/PlatformManager.h"
#include "loca/Localization.h"

namespace wrenfall {
namespace {

/// A null text stays unset.
struct ProviderLooks {
    // A view into the string given to LooksOf, so it must not outlive that string.
    QStringView AuthMethod;
    QString Image;
    QString AchievementImage;
    QString LeaderboardImage;
    QString AuthName;
};

ProviderLooks LooksOf(const QString& authMethod)
{
    const QString neutralAchievements = u"Sprites/neutral_achievements"_s;
    const QString neutralLeaderboards = u"Sprites/neutral_leaderboards"_s;
    if (authMethod == u"Google Play Games")
        return {authMethod, u"Sprites/games_controller"_s, u"Sprites/games_achievements"_s,
                u"Sprites/games_leaderboards"_s, u"Google Play Games"_s};
    if (authMethod == u"Google+")
        return {authMethod, {}, {}, {}, Phrase(u"GoogleLegacy"_s, u"Google Play Games"_s)};
    if (authMethod == u"GameCenter")
        return {authMethod, {}, neutralAchievements, neutralLeaderboards, Phrase(u"GameCenter"_s)};
    if (authMethod == u"Steam")
        return {authMethod, u"Sprites/Steam"_s, neutralAchievements, neutralLeaderboards, u"Steam"_s};
    if (authMethod == u"Facebook")
        return {authMethod, u"Sprites/facebook_login"_s, {}, {}, u"Facebook"_s};
    if (authMethod == u"Email")
        return {authMethod, {}, {}, {}, u"Email"_s};
    // An unknown key ends here, with the four texts left null.
    return {authMethod};
}

} // namespace

AuthProviderContext::AuthProviderContext(const QString& authMethod) : authMethod(authMethod)
{
    const ProviderLooks looks = LooksOf(authMethod);
    Image = looks.Image;
    AchievementImage = looks.AchievementImage;
    LeaderboardImage = looks.LeaderboardImage;
    AuthName = looks.AuthName;
    // The images do not depend on the language, so the name alone is looked up again. The member
    // is named through this because the constructor's parameter hides it.
    languageChanges =
        Localization::LanguageChanged.Subscribe([this] { AuthName = LooksOf(this->authMethod).AuthName; });
}

void AuthProviderContext::Update() { IsSignedIn = PlatformManager::Instance->IsSignedInWithAuthMethod(authMethod); }

// IsSignedIn is not touched here; the next Update picks up the outcome.
void AuthProviderContext::OnSocialSignIn() const { PlatformManager::Instance->SocialSignIn(authMethod); }

void AuthProviderContext::OnSocialSignOut() const { PlatformManager::Instance->SocialSignOut(authMethod); }

void AuthProviderContext::OnAchievements() const { PlatformManager::Instance->OnAchievements(authMethod); }

void AuthProviderContext::OnLeaderboards() const { PlatformManager::Instance->OnLeaderboards(authMethod); }

} // namespace wrenfall

#include "moc_AuthProviderContext.cpp"
