/*
 * Obtains a one-time server code from Play Games and keeps the outcome in one preference, which is
 * absent, a player id or the declined marker. Authenticate leads through its callback to
 * OnAuthenticated or OnRefused, and both end in Finish, directly or after another code has been
 * requested. The list of codes is the shared state: the callbacks append to it, and
 * GetAuthenticationLogin hands out its last entry.
 */
#include "hub/signin/PlayGamesJoogleAuthProvider.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"

namespace wrenfall {
namespace {

using Provider = PlayGamesJoogleAuthProvider;

bool HasDeclined()
{
    return Preferences::Instance->GetString(Provider::GPS_SERVER_AUTH_ID_PARAM) == Provider::GPS_SERVER_AUTH_DECLINED;
}

} // namespace

bool PlayGamesJoogleAuthProvider::IsSignedIn() const
{
    return Preferences::Instance->HasKey(GPS_SERVER_AUTH_ID_PARAM) && !HasDeclined();
}

void PlayGamesJoogleAuthProvider::Start()
{
    if (HasDeclined())
        return ReportFinished(false);
    try {
        Authenticate(PlayGamesClient::Occasion::Startup);
    } catch (const std::exception& error) {
        Log::Warning(Format(u"PlayGamesJoogleAuthProvider.Start: {0}", error.what()));
        // A throw still has to produce a report, or the registry would go on waiting for this
        // provider and start no hub login.
        Finish(false);
    }
}

void PlayGamesJoogleAuthProvider::SignIn()
{
    if (ignoreLogin)
        return ReportFinished(false);
    Log::Info(u"PlayGamesAuthProvider::SignIn authService"_s);
    // The marker is not checked here: the player asked, and a success overwrites it with the
    // player id.
    Authenticate(PlayGamesClient::Occasion::PlayerAsked);
}

void PlayGamesJoogleAuthProvider::ReAddLogin()
{
    if (ignoreLogin)
        return ReportFinished(false);
    Log::Info(u"PlayGamesJoogleAuthProvider::ReAddLogin"_s);
    if (HasDeclined())
        return ReportFinished(false);
    if (client.IsAuthenticated())
        return RequestAnotherCode();
    // The client has no session any more, so the stored id is dropped too and IsSignedIn turns
    // false.
    SignOut();
    ReportFinished(false);
}

void PlayGamesJoogleAuthProvider::SignOut()
{
    Log::Info(u"PlayGamesAuthProvider::SignOut"_s);
    client.SignOut();
    Preferences::Instance->DeleteKey(GPS_SERVER_AUTH_ID_PARAM);
    syncInProgress = false;
}

void PlayGamesJoogleAuthProvider::Authenticate(PlayGamesClient::Occasion occasion)
{
    syncInProgress = true;
    client.Initialize({.Wanted = PlayGamesClient::Credential::ServerAuthCode, .DebugLog = true});
    client.Activate();
    client.Authenticate(occasion, [this](bool success, const QString& reason) {
        Log::Info(
            Format(u"PlayGamesAuthProvider::OnServerAuthenticationDone success = {0}, reason = {1}", success, reason));
        if (success)
            OnAuthenticated();
        else
            OnRefused(reason);
    });
}

void PlayGamesJoogleAuthProvider::OnAuthenticated()
{
    Preferences& preferences = *Preferences::Instance;
    const QString playerId = client.PlayerId();
    // Has to be read before the id is overwritten. Without a stored key the marker is the default,
    // so a first sign-in gives false; the result is only logged.
    const bool isOldId = preferences.GetString(GPS_SERVER_AUTH_ID_PARAM, GPS_SERVER_AUTH_DECLINED) == playerId;
    preferences.SetString(GPS_SERVER_AUTH_ID_PARAM, playerId);
    Log::Info(
        Format(u"PlayGamesAuthProvider::OnServerAuthenticationSuccess userId = {0}, isOldId = {1}", playerId, isOldId));

    // The hub can exchange a code only once.
    const QString code = client.ServerAuthCode();
    // If the client hands back code A while the list is [A], another one, B, is requested, and [A,
    // B] makes B the code for the login.
    if (usedServerAuthCodes.contains(code))
        return RequestAnotherCode();
    usedServerAuthCodes.append(code);
    Finish(true);
    Tracking::Manager().TrackEvent("SignInJoogle");
}

void PlayGamesJoogleAuthProvider::OnRefused(const QString& reason)
{
    Log::Info(u"PlayGamesAuthProvider::OnServerAuthenticationDone unsuccessful"_s);
    // Only declining sets the marker, which makes Start and ReAddLogin refuse from then on; other
    // failures leave the preference as it was.
    if (IsDeclined(reason)) {
        Log::Info(u"PlayGamesAuthProvider::OnServerAuthenticationDone player declined"_s);
        Preferences::Instance->SetString(GPS_SERVER_AUTH_ID_PARAM, GPS_SERVER_AUTH_DECLINED);
    }
    Finish(false);
}

void PlayGamesJoogleAuthProvider::RequestAnotherCode()
{
    client.RequestAnotherServerAuthCode([this](const QString& code) {
        if (!code.isNull())
            usedServerAuthCodes.append(code);
        Finish(true);
    });
}

void PlayGamesJoogleAuthProvider::Finish(bool success)
{
    // Cleared before the report, as listeners may ask SyncInProgress.
    syncInProgress = false;
    ReportFinished(success);
}

std::optional<AuthenticationLoginMethod> PlayGamesJoogleAuthProvider::GetAuthenticationLogin()
{
    // After a sign-out the codes remain, but there is no player for them to name.
    if (ignoreLogin || !client.IsAuthenticated() || usedServerAuthCodes.isEmpty()
        || usedServerAuthCodes.last().isNull())
        return std::nullopt;
    return AuthenticationLoginMethod{LoginMethod::PLAY_GAMES, client.PlayerId(), usedServerAuthCodes.last()};
}

} // namespace wrenfall
