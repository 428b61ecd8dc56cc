/*
 * Keeps the current user and the campaign list in step with the hub. Update checks each frame
 * until it can start one login of its own; Login limits the tries, and RunLogin hands the answer
 * to OnLoggedIn or OnLoginFailed. Changed saves go through ChangeSaves and campaign lists through
 * TakeCampaigns, which raise their events after the new state is in place. The calls run as
 * routines, so KynUser and Campaigns may change while one of them waits, and code after a wait has
 * to read them afresh.
 */
#include "hub/client/KynManagerImpl.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/Log.h"
#include "engine/time/FrameLoop.h"
#include "hub/PlatformManager.h"
#include "model/hub/KynErrorResponse.h"
#include "save/UnbiasedTime.h"

namespace wrenfall {
namespace {

constexpr int MAX_LOGINS_PER_CYCLE = 2;

QString TextOf(const Json& value) { return value.is_primitive() ? FromJson<QString>(value) : JsonText(value); }

/// Fresh credentials may help with any method but the hub's own, which has none to renew.
bool IsWorthRetrying(const KynErrorResponse& error)
{
    using namespace LoginMethod;
    const QStringList renewable{STEAM, LEGACY_PLAY_GAMES, PLAY_GAMES, GAME_CENTER, FACEBOOK, EMAIL};
    return error.errorCode == KynErrorCodes::AUTH_FAILED
        && renewable.contains(TextOf(error.errorData.ValueOr(u"authMethod"_s, nullptr)));
}

template <class T>
Routine Deliver(Task<T> call, std::function<void(T)> callback)
{
    const T answer = co_await call;
    if (callback)
        callback(answer);
}

} // namespace

KynManagerImpl::KynManagerImpl(const AccountHost& host)
    : kynDataProvider(host), gameId(Constants::Instance->GetRemoteString(u"GamePrefix"_s, false, false).toLower()),
      frames(FrameLoop::Instance->EveryFrame([this](float) { Update(); }))
{
}

void KynManagerImpl::Update()
{
    if (KynUser || kynLoginInProgress || loginAfterReconnect)
        return;
    if (UnbiasedTime::Instance->Failed() || !PlatformManager::Instance->LoginStarted())
        return;
    KynIsReady = false;
    // Set here and not cleared again, so later frames stop at the first check and a failed login
    // is not repeated frame after frame.
    loginAfterReconnect = true;
    Login(false);
}

void KynManagerImpl::Login(bool isRetry)
{
    // A first try sets the count to 0 and then raises it to 1, and a retry raises it to 2. A
    // further retry stops at 2 >= 2, until a login that is no retry begins a new cycle.
    if (!isRetry)
        triedLogins = 0;
    else if (triedLogins >= MAX_LOGINS_PER_CYCLE)
        return;
    kynLoginInProgress = true;
    ++triedLogins;
    routines.Start(RunLogin());
    Log::Info(u"Kyn - Started Login Routine"_s);
}

Routine KynManagerImpl::RunLogin()
{
    auto call = kynDataProvider.Login(PlatformManager::Instance->GetAuthenticationLoginMethods());
    const KynDataProvider::LoginAnswer answer = co_await call;
    // Cleared before the handlers run: a retry begun from OnLoginFailed would set the flag again,
    // and clearing it afterwards would wipe that out.
    kynLoginInProgress = false;
    // After a failed login an earlier KynUser stays in place but is not ready, so UpdateGame and
    // DeleteGame send nothing.
    KynIsReady = answer.User != nullptr;
    if (answer.User)
        OnLoggedIn(answer.User);
    else
        OnLoginFailed(answer.Errors);
}

void KynManagerImpl::OnLoggedIn(const KynUserPtr& user)
{
    Log::Info(Format(u"KynManager::Login Received Kyn User: {0}", user->ToString()));
    // Swapped before the events, so listeners that look at KynUser find the new user; `previous`
    // is null on the first login.
    const KynUserPtr previous = std::exchange(KynUser, user);
    OnKynUserAvailable.Raise(user);
    OnKynUserChanged.Raise(user, previous);
    GetNews();
}

void KynManagerImpl::OnLoginFailed(const std::vector<KynErrorResponse>& errors)
{
    if (!Campaigns)
        routines.Start(FallBackOnCachedCampaigns());
    if (errors.empty())
        return;
    for (const KynErrorResponse& error : errors) {
        if (IsWorthRetrying(error))
            PlatformManager::Instance->RetryLoginAfterAuthFail();
    }
    TrackAuthFailure(errors);
}

void KynManagerImpl::TrackAuthFailure(const std::vector<KynErrorResponse>& errors) const
{
    EventParameters data{{u"attempt"_s, triedLogins}};
    // Two errors give errorMessage0 and errorMessage1. Each value in their error data becomes a
    // key of its own, so a value that occurs twice shows up once.
    for (int index = 0; const KynErrorResponse& error : errors) {
        data[Format(u"errorMessage{0}", index++)] = error.errorMessage;
        for (const Json& value : error.errorData.Values())
            data[TextOf(value)] = true;
    }
    Tracking::TrackEvent("KynAuthFailed", data);
}

void KynManagerImpl::AddGame(const QString& gameUserId, const QString& authToken,
                             const std::optional<SaveSummary>& meta, UserCallback callback)
{
    if (const QString obstacle = ObstacleToAdding(gameUserId, authToken); !obstacle.isNull()) {
        Log::Info(u"KynManager::AddGame "_s + obstacle);
        if (callback)
            callback(nullptr);
        return;
    }
    Log::Info(u"KynManager::AddGame "_s + gameUserId);
    routines.Start(ChangeSaves(kynDataProvider.AddGame(*KynUser, gameUserId, authToken, meta),
                               u"KynManager::AddGame Received Kyn User: {0} after adding game"_s, std::move(callback)));
}

QString KynManagerImpl::ObstacleToAdding(const QString& gameUserId, const QString& authToken) const
{
    if (gameUserId.isEmpty() || authToken.isEmpty())
        return u"gameUserId or authToken null, aborting..."_s;
    // Has to come before the savegame lookup, which dereferences the user. AddGame relies on this
    // check too before it passes *KynUser on.
    if (!KynUser)
        return u"No KynUser loaded, aborting..."_s;
    if (KynUser->FindSavegame(gameId, gameUserId))
        return Format(u"Already found game with user {0} when trying to add game to Kyn user, skipping...", gameUserId);
    return {};
}

void KynManagerImpl::UpdateGame(const QString& gameUserId, const SaveSummary& meta)
{
    if (KynIsReady && KynUser) {
        routines.Start(ChangeSaves(kynDataProvider.UpdateGame(*KynUser, gameUserId, meta),
                                   u"KynManager::UpdateGame Received Kyn User: {0}"_s));
    }
}

void KynManagerImpl::DeleteGame(const QString& gameUserId, UserCallback callback)
{
    if (KynIsReady && KynUser) {
        routines.Start(ChangeSaves(kynDataProvider.DeleteGame(*KynUser, gameUserId),
                                   u"KynManager::DeleteGame Received Kyn User: {0}"_s, std::move(callback)));
    } else if (callback) {
        callback(nullptr);
    }
}

Routine KynManagerImpl::ChangeSaves(Task<KynUserPtr> call, QString logFormat, UserCallback callback)
{
    const KynUserPtr user = co_await call;
    // Read after the wait, not before: a login may have replaced the user meanwhile, and listeners
    // need the user that this answer really replaces.
    const KynUserPtr previous = KynUser;
    if (user) {
        Log::Info(Format(logFormat, user->ToString()));
        KynUser = user;
    }
    if (callback)
        callback(user);
    if (user)
        OnKynUserChanged.Raise(user, previous);
}

void KynManagerImpl::GetNews()
{
    if (KynUser)
        routines.Start(FetchCampaigns());
}

Routine KynManagerImpl::FetchCampaigns() { TakeCampaigns(co_await kynDataProvider.GetCampaigns(KynUser)); }

Routine KynManagerImpl::FallBackOnCachedCampaigns()
{
    auto cached = co_await kynDataProvider.LoadLocalCampaigns();
    // Checked again because a fetch may have brought a list while the cache was being read, and
    // the cached one must not replace it.
    if (!Campaigns)
        TakeCampaigns(std::move(cached));
}

void KynManagerImpl::TakeCampaigns(KynDataProvider::CampaignList campaigns)
{
    // A new list replaces the held one. Without a new one, missing Campaigns become an empty list,
    // while a list already held stays and no event is raised.
    if (campaigns)
        Campaigns = std::move(campaigns);
    else if (!Campaigns)
        Campaigns.emplace(); // Every call to the game server waits for a list, and saving must go on without the hub.
    else
        return;
    OnKynNewNews.Raise();
}

void KynManagerImpl::DeleteKynAccount(std::function<void(bool)> callback)
{
    if (KynUser)
        routines.Start(Deliver(kynDataProvider.DeleteKynAccount(KynUser), std::move(callback)));
}

void KynManagerImpl::RequestConversionValue(float adRevenue, const QString& iapCurrency, float iapRevenue,
                                            std::function<void(int)> callback)
{
    // Without a user HubUserId is empty, and the request still goes out. The same holds for
    // TrackEvent.
    auto call = kynDataProvider.RequestConversionValue(HubUserId(), gameId, adRevenue, iapCurrency, iapRevenue);
    routines.Start(Deliver(std::move(call), std::move(callback)));
}

void KynManagerImpl::TrackEvent(const QString& eventName, const std::optional<Dictionary<QVariant>>& attributes)
{
    routines.Start(kynDataProvider.TrackEvent(HubUserId(), gameId, eventName, attributes));
}

void KynManagerImpl::TrackEngagementEvent(EngagementTrackingTypes type, const QStringList& campaignIds)
{
    TrackEvent(ToText(type), EventParameters{{u"campaignIds"_s, campaignIds}});
}

} // namespace wrenfall
