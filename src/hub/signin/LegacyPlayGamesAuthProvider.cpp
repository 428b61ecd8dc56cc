/*
 * Signs in on the shared Play Games client with an id token, and only when SignIn is called; Start
 * and ReAddLogin just report failure so that the registry's count can complete. SignIn first takes
 * the client away from the current provider, and the outcome comes back through a callback that
 * leads to one report.
 */
#include "hub/signin/LegacyPlayGamesAuthProvider.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "hub/PlatformManager.h"
#include "hub/signin/PlayGamesJoogleAuthProvider.h"

namespace wrenfall {

void LegacyPlayGamesAuthProvider::Start()
{
    Log::Info(u"LegacyPlayGamesAuthProvider started!"_s);
    ReAddLogin();
}

void LegacyPlayGamesAuthProvider::ReAddLogin()
{
    Log::Info(u"LegacyPlayGamesAuthProvider::ReAddLogin"_s);
    ReportFinished(false);
}

void LegacyPlayGamesAuthProvider::SignOut() { Log::Info(u"LegacyPlayGamesAuthProvider::SignOut"_s); }

void LegacyPlayGamesAuthProvider::SignIn()
{
    // Comes first, because the registry calls ReAddLogin on the other providers right after this
    // SignIn: the current one must then refuse instead of using the client.
    current.DisableLogin();
    client.SignOut();
    current.SignOut();

    Log::Info(u"LegacyPlayGamesAuthProvider::AuthenticateLegacyUser"_s);
    client.Initialize({.Wanted = PlayGamesClient::Credential::IdToken});
    client.Authenticate(PlayGamesClient::Occasion::PlayerAsked, [this](bool success, const QString& reason) {
        if (success)
            OnAuthenticated();
        else
            OnRefused(reason);
    });
}

void LegacyPlayGamesAuthProvider::OnAuthenticated()
{
    // Both are stored before ReportFinished, which may start the hub login that needs them.
    idToken = client.IdToken();
    userId = client.PlayerId();
    client.Activate();
    Log::Info(u"LegacyPlayGamesAuthProvider::OnLegacyAuthenticationDone done"_s);
    ReportFinished(true);
    Tracking::Manager().TrackEvent("SignInGoogle");
    PlatformManager::Instance->InvokeOnNewerSaveGamesAvailable();
}

void LegacyPlayGamesAuthProvider::OnRefused(const QString& reason)
{
    Log::Info(u"LegacyPlayGamesAuthProvider::OnLegacyAuthenticationDone unsuccessful"_s);
    if (IsDeclined(reason))
        Log::Info(u"LegacyPlayGamesAuthProvider::OnLegacyAuthenticationDone player declined"_s);
    ReportFinished(false);
}

std::optional<AuthenticationLoginMethod> LegacyPlayGamesAuthProvider::GetAuthenticationLogin()
{
    // Null until the first success.
    if (idToken.isNull())
        return std::nullopt;
    return AuthenticationLoginMethod{LoginMethod::LEGACY_PLAY_GAMES, userId, idToken};
}

} // namespace wrenfall
