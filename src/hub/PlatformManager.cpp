/*
 * Starts the platform services on the first frame and from then on checks in each frame whether a
 * guest is due for registration. Requests from the game are passed on to the collaborators, or to
 * a sign-in provider found by its key. The hub login is reached through the sign-in registry, and
 * a change of the hub's user leads back here to compare the account's saves with this device's
 * user.
 */
#include "hub/PlatformManager.h"

#include "analytics/AdvertisingIdHelper.h"
#include "analytics/Tracking.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "hub/KynManager.h"
#include "hub/client/KynRequests.h"
#include "hub/invites/FirebaseManager.h"
#include "hub/invites/InviteLinkGenerator.h"
#include "loca/Localization.h"
#include "shop/prices/IPurchaseProvider.h"

namespace wrenfall {

// `AuthProviders` is declared ahead of `with` and so is built first. Its login function reads
// `with` only when called, which must not happen before the constructor is done.
PlatformManager::PlatformManager(Collaborators collaborators)
    : AuthProviders([this](bool isRetry) { with.Hub.Login(isRetry); }), with(std::move(collaborators)),
      frames(FrameLoop::Instance->EveryFrame([this](float elapsed) { Update(elapsed); }))
{
}

// Defined here, where `InviteLinkGenerator` is a complete type that the pointer can delete.
PlatformManager::~PlatformManager() = default;

void PlatformManager::Update(float elapsed)
{
    // `exchange` returns the old value, so `Start` runs in the first frame only, and the flag is
    // already set while it runs.
    if (!std::exchange(hasStarted, true))
        Start();
    RegisterWhenDue(elapsed);
}

void PlatformManager::Start()
{
    // Subscribed before the providers start, so that the first login is not missed. Only another
    // id starts the check: a fresh answer about the same user does not, nor does the loss of the
    // user.
    hubUserChanged = with.Hub.OnKynUserChanged.Subscribe([this](const KynUserPtr& user, const KynUserPtr& oldUser) {
        if (user && (!oldUser || user->id != oldUser->id))
            routines.Start(CheckHubSaves(user));
    });
    advertisingId = AdvertisingIdHelper::GetAdvertisingId();
    Log::Info(u"AdvertisingId: "_s + advertisingId);
    with.Messages.Start();
    SetLanguage(Localization::Instance->CurrentLanguage());
    RegisterProviders();
    routines.Start(LoadAuthData());

    // Last, since their reports may start the hub login at once, and that names the user.
    AuthProviders.StartProviders();
}

void PlatformManager::RegisterProviders()
{
    // An exception keeps the providers after the failing one from being added, but `Start` goes
    // on, so the game still loads its user and starts the rest.
    try {
        with.RegisterProviders(AuthProviders);
    } catch (const std::exception& error) {
        Log::Error(Format(u"PlatformManager::Start {0}", error.what()));
        Tracking::Manager().TrackException(Format(u"PlatformManager.Start Init Auth: {0}", error.what()), false,
                                           &error);
    }
}

QString PlatformManager::SignInIcon(const QString& key) const
{
    // An unknown key gives a null string.
    const SocialAuthProvider* provider = AuthProviders.Find(key);
    return provider ? provider->SignInIcon() : QString();
}

std::vector<AuthenticationLoginMethod> PlatformManager::GetAuthenticationLoginMethods()
{
    auto methods = AuthProviders.LoginMethods();
    // The registry knows the sign-ins but not the game's user, so both ids are filled in here. For
    // a guest the user id is "0".
    for (AuthenticationLoginMethod& method : methods) {
        method.gameId = KynRequests::GameId();
        method.gameUserId = UserId();
    }
    return methods;
}

void PlatformManager::OnAchievements(const QString& key)
{
    Log::Info(u"PlatformManager::OnAchievements"_s);
    // Goes by the key alone and does not look whether that provider is signed in, unlike the
    // reports below, which go through `GameServices`.
    if (SocialAuthProvider* provider = AuthProviders.Find(key))
        provider->OnAchievement();
}

/// Achievements and leaderboards belong to the platform's game services, whichever sign-in came last.
SocialAuthProvider* PlatformManager::GameServices() const
{
    // The order decides when both are signed in: Play Games wins. A provider that is present but
    // signed out is passed over for the next.
    for (const QString& key : {AuthProviderKey::PLAY_GAMES, AuthProviderKey::GAME_CENTER}) {
        if (SocialAuthProvider* provider = AuthProviders.Find(key); provider && provider->IsSignedIn())
            return provider;
    }
    return nullptr;
}

void PlatformManager::ReportAchievementProgress(const QString& id, double percent, std::function<void(bool)> answer)
{
    // Without game services the answer comes before this call returns, and `answer` must hold a
    // function, since calling an empty one throws.
    if (SocialAuthProvider* provider = GameServices())
        provider->ReportAchievement(id, percent, std::move(answer));
    else
        answer(false);
}

void PlatformManager::ReportScore(const QString& leaderboardId, int value, std::function<void(bool)> answer)
{
    if (SocialAuthProvider* provider = GameServices())
        provider->ReportScore(leaderboardId, value, std::move(answer));
    else
        answer(false);
}

bool PlatformManager::HasGameServicesUser() const { return GameServices() != nullptr; }

void PlatformManager::OnLeaderboards(const QString& key)
{
    Log::Info(u"PlatformManager::OnLeaderboards"_s);
    if (SocialAuthProvider* provider = AuthProviders.Find(key))
        provider->OnLeaderboards();
}

std::pair<QString, bool> PlatformManager::GetAsRealMoneyString(const QString& productId) const
{
    return with.Purchases.GetAsRealMoneyString(productId);
}

QString PlatformManager::GetAsRealMoneyDiffString(const QString& productId1, const QString& productId2) const
{
    return with.Purchases.GetAsRealMoneyDiffString(productId1, productId2);
}

QString PlatformManager::GetCurrency(const QString& productId) const { return with.Purchases.GetCurrency(productId); }

qint64 PlatformManager::GetPrice(const QString& productId) const { return with.Purchases.GetPrice(productId); }

QString PlatformManager::DeviceId() const { return with.Messages.DeviceId(); }

// The generator is made in `AdoptUser`, so until a first user is adopted this is a null string and
// `InviteFriends` does nothing.
QString PlatformManager::InviteLink() const { return inviteLink ? inviteLink->Link() : QString(); }

void PlatformManager::InviteFriends(const QString& title, const QString& message, const QString& /*callToAction*/)
{
    if (inviteLink)
        inviteLink->InviteFriends(title, message);
}

void PlatformManager::MuteAudioSources(bool mute) { Engine::Instance->Audio.MuteAll(mute); }

void PlatformManager::SetLanguage(const QString& newLanguage) { Localization::Instance->SetLanguage(newLanguage); }

} // namespace wrenfall
