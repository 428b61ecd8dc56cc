#include "hub/signin/FacebookAuthProvider.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"

namespace wrenfall {

FacebookAuthProvider::FacebookAuthProvider(FacebookClient& client)
    : client(client), username(Preferences::Instance->GetString(FACEBOOK_LOGGED_IN, QString()))
{
}

bool FacebookAuthProvider::IsSignedIn() const { return Preferences::Instance->HasKey(FACEBOOK_LOGGED_IN); }

void FacebookAuthProvider::ReAddLogin()
{
    Log::Info(u"FacebookAuthProvider::ReAddLogin"_s);
    currentAccessToken = QString();
    const bool knowsPlayer = Preferences::Instance->HasKey(FACEBOOK_TOKEN_FOR_BUSINESS);
    if (knowsPlayer && client.IsLoggedIn()) {
        client.RefreshAccessToken([this](const QString& accessToken) {
            currentAccessToken = accessToken;
            ReportFinished(!accessToken.isEmpty());
        });
        return;
    }
    ReportFinished(true);
    if (knowsPlayer)
        SignOut(); // The player logged out outside the game.
}

void FacebookAuthProvider::SignIn()
{
    syncInProgress = true;
    client.LogInWithReadPermissions([this](const FacebookClient::LoginResult& login) { OnLoginAnswer(login); });
}

void FacebookAuthProvider::OnLoginAnswer(const FacebookClient::LoginResult& login)
{
    syncInProgress = false;
    if (login.Cancelled || !login.Error.isEmpty()) {
        Log::Error(
            Format(u"FacebookAuthProvider::SignIn - Error while connecting with Facebook cancelled = {0}, error = {1}",
                   login.Cancelled, login.Error));
        return ReportFinished(false);
    }
    Log::Info(u"FacebookAuthProvider::SignIn OnSignedIn"_s);
    client.Get(
        u"/me?fields=first_name,token_for_business"_s,
        [this, accessToken = login.AccessToken](const Dictionary<QString>& fields) { OnProfile(fields, accessToken); });
}

void FacebookAuthProvider::OnProfile(const Dictionary<QString>& fields, const QString& accessToken)
{
    const QString* firstName = fields.Find(u"first_name"_s);
    const QString* businessId = fields.Find(u"token_for_business"_s);
    if (!firstName || !businessId) {
        Log::Error(u"FacebookAuthProvider::SignIn - The profile could not be read"_s);
        return ReportFinished(false);
    }
    username = *firstName;
    Preferences::Instance->SetString(FACEBOOK_LOGGED_IN, username);
    Preferences::Instance->SetString(FACEBOOK_TOKEN_FOR_BUSINESS, *businessId);
    currentAccessToken = accessToken;
    Tracking::Manager().TrackEvent("SignInFacebook");
    ReportFinished(true);
}

void FacebookAuthProvider::SignOut()
{
    Preferences::Instance->DeleteKey(FACEBOOK_LOGGED_IN);
    Preferences::Instance->DeleteKey(FACEBOOK_TOKEN_FOR_BUSINESS);
    currentAccessToken = QString();
    Log::Info(u"FacebookAuthProvider::SignOut Signing out of FB"_s);
    client.LogOut();
}

std::optional<AuthenticationLoginMethod> FacebookAuthProvider::GetAuthenticationLogin()
{
    const Preferences& preferences = *Preferences::Instance;
    if (currentAccessToken.isEmpty() || !preferences.HasKey(FACEBOOK_TOKEN_FOR_BUSINESS))
        return std::nullopt;
    return AuthenticationLoginMethod{LoginMethod::FACEBOOK, preferences.GetString(FACEBOOK_TOKEN_FOR_BUSINESS),
                                     currentAccessToken};
}

} // namespace wrenfall
