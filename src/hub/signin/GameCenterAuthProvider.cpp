#include "hub/signin/GameCenterAuthProvider.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/time/FrameLoop.h"
#include "host/AccountHost.h"
#include "hub/PlatformManager.h"
#include "platform/accounts/GameCenterClient.h"
#include "save/UnbiasedTime.h"

namespace wrenfall {
namespace {

constexpr float TIMEOUT_SECONDS = 3;

bool IsFirstRun() { return !Preferences::Instance->HasKey(GameCenterAuthProvider::GC_ID_TOKEN_PARAM); }

QString StoredPlayerId()
{
    return Preferences::Instance->GetString(GameCenterAuthProvider::GC_ID_TOKEN_PARAM,
                                            GameCenterAuthProvider::GC_ID_TOKEN_NONE_VALUE);
}

void StorePlayerId(const QString& id)
{
    Preferences::Instance->SetString(GameCenterAuthProvider::GC_ID_TOKEN_PARAM, id);
}

} // namespace

void GameCenterAuthProvider::Start()
{
    frames = FrameLoop::Instance->EveryFrame([this](float elapsed) { Update(elapsed); });
    routines.Start(StartUp());
    Log::Info(u"GameCenterAuthProvider started!"_s);
}

Routine GameCenterAuthProvider::StartUp()
{
    co_await Until([] { return UnbiasedTime::Instance->Initialized(); });

    // A first sign-in is left to `Update`, which reports for it. Without the network clock it never gets to that.
    if (IsFirstRun() && !UnbiasedTime::Instance->Failed())
        co_return;
    try {
        AuthenticateIfSignedIn();
    } catch (const std::exception& error) {
        const QString text = Format(u"GameCenterAuthProvider.Start: {0}", error.what());
        Log::Warning(text);
        Tracking::Manager().TrackException(text, false, &error);
        Log::Info(u"GameCenterAuthProvider::Start SyncInProgress = false"_s);
        syncInProgress = false;
        ReportFinished(false);
    }
}

void GameCenterAuthProvider::Update(float elapsed)
{
    if (UnbiasedTime::Instance->Failed())
        return;
    if (IsFirstRun()) {
        Log::Info(u"Auto-sign in for the first time"_s);
        StorePlayerId(GC_ID_TOKEN_NONE_VALUE);
        AuthenticateIfNecessary();
    }
    if (!syncInProgress)
        return;
    secondsToTimeout -= elapsed;
    if (secondsToTimeout <= 0) {
        Log::Info(u"GameCenterAuthProvider::Update timeout for authentication, setting SyncInProgress = false"_s);
        Tracking::Manager().TrackEvent("GameCenterTimeout");
        syncInProgress = false;
        timedOut = true;
        ReportFinished(false);
    }
}

void GameCenterAuthProvider::ReAddLogin()
{
    Log::Info(u"GameCenterAuthProvider::ReAddLogin"_s);
    AuthenticateIfSignedIn();
}

void GameCenterAuthProvider::AuthenticateIfSignedIn()
{
    if (IsSignedIn())
        AuthenticateIfNecessary();
    else
        ReportFinished(false);
}

void GameCenterAuthProvider::AuthenticateIfNecessary()
{
    if (authenticatedBefore || UnbiasedTime::Instance->Failed()) {
        timedOut = true;
        return ReportFinished(false);
    }
    Log::Info(u"GameCenterAuthProvider::SetSyncInProgressIfNecessary SyncInProgress = true"_s);
    syncInProgress = true;
    secondsToTimeout = TIMEOUT_SECONDS;
    authenticatedBefore = true;
    client.Authenticate([this](bool success) { OnAuthenticationDone(success); });
}

void GameCenterAuthProvider::OnAuthenticationDone(bool success)
{
    Log::Info(Format(u"OnAuthenticationDone success {0}", success));
    if (!success) {
        StorePlayerId(GC_ID_TOKEN_NONE_VALUE);
        EndSync();
        return Fail(u"Code 2"_s);
    }
    const GameCenterClient::User user = client.LocalUser();
    StorePlayerId(user.LegacyId.isEmpty() ? user.Id : user.LegacyId);
    client.GenerateIdentityVerificationSignature(
        [this](bool isSigned, const QString& jsonOrError) { OnSignature(isSigned, jsonOrError); });
}

void GameCenterAuthProvider::OnSignature(bool success, const QString& jsonOrError)
{
    EndSync();
    if (!success) {
        Log::Error(u"GenerateIdentity failed: "_s + jsonOrError);
        return Fail(u"Code 3"_s + jsonOrError);
    }
    Log::Info(u"GameCenterAuthProvider received the identity signature"_s);
    authToken = jsonOrError;
    if (timedOut) {
        PlatformManager::Instance->RetryLoginAfterAuthFail();
        timedOut = false;
        Tracking::Manager().TrackEvent("GameCenterSuccessAuthenticationAfterTimeout");
    } else {
        ReportFinished(true);
        Tracking::Manager().TrackEvent("SignInGameCenter");
    }
}

void GameCenterAuthProvider::EndSync()
{
    Log::Info(u"GameCenterAuthProvider::OnAuthenticationDone SyncInProgress = false"_s);
    syncInProgress = false;
}

void GameCenterAuthProvider::Fail(const QString& code)
{
    host.ShowTransactionMessage(u"GameCenterAuthError"_s, code);
    ReportFinished(false);
}

void GameCenterAuthProvider::SignOut() { StorePlayerId(GC_ID_TOKEN_NONE_VALUE); }

bool GameCenterAuthProvider::IsSignedIn() const { return StoredPlayerId() != GC_ID_TOKEN_NONE_VALUE; }

QString GameCenterAuthProvider::Username() const
{
    return client.IsAuthenticated() ? client.LocalUser().Name : QString();
}

std::optional<AuthenticationLoginMethod> GameCenterAuthProvider::GetAuthenticationLogin()
{
    if (authToken.isNull() || !IsSignedIn())
        return std::nullopt;
    return AuthenticationLoginMethod{LoginMethod::GAME_CENTER, StoredPlayerId(), authToken};
}

void GameCenterAuthProvider::OnAchievement() { client.ShowAchievements(); }

void GameCenterAuthProvider::OnLeaderboards() { client.ShowLeaderboards(); }

} // namespace wrenfall
