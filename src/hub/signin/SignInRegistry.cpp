/*
 * Counts the providers' reports and calls startHubLogin when a round is complete. StartProviders,
 * SignIn and RetryLogin each open a round by making every provider report once, possibly before
 * the call returns. LoginMethods collects the credentials that providers hold, whatever success
 * they reported.
 */
#include "hub/signin/SignInRegistry.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"

namespace wrenfall {

SignInRegistry::SignInRegistry(std::function<void(bool)> startHubLogin) : startHubLogin(std::move(startHubLogin)) {}

void SignInRegistry::Keep(const QString& key, std::unique_ptr<SocialAuthProvider> provider)
{
    reports.push_back(provider->OnAuthenticationFinished.Subscribe([this](bool) { OnProviderFinished(); }));
    providers[key] = std::move(provider);
}

void SignInRegistry::OnProviderFinished()
{
    // With three providers the third report starts the login. Add them all before StartProviders,
    // since the count is compared with those registered at that moment.
    if (++finishedCount != providers.Count())
        return;
    finishedCount = 0;
    loginStarted = true;
    // The flag is handed over and cleared, so the next round is an ordinary one unless RetryLogin
    // sets it again.
    startHubLogin(std::exchange(isRetrying, false));
}

SocialAuthProvider* SignInRegistry::Find(const QString& key) const
{
    const auto* provider = providers.Find(key);
    return provider ? provider->get() : nullptr;
}

QStringList SignInRegistry::ExistingAuthMethods() const
{
    QStringList keys(providers.Keys().begin(), providers.Keys().end());
    keys.removeOne(AuthProviderKey::KYN);
    return keys;
}

void SignInRegistry::StartProviders()
{
    for (const auto& provider : providers.Values())
        provider->Start();
}

void SignInRegistry::SignIn(const QString& key)
{
    Log::Info(u"PlatformManager::SocialSignIn "_s + key);
    finishedCount = 0;
    SocialAuthProvider* chosen = Find(key);
    // The chosen provider goes first: the legacy one disables the current one, whose ReAddLogin
    // must already see that. With an unknown key every provider renews, so the login can still
    // run.
    if (chosen)
        chosen->SignIn();
    for (const auto& provider : providers.Values()) {
        if (provider.get() != chosen)
            provider->ReAddLogin();
    }
}

void SignInRegistry::SignOut(const QString& key)
{
    Log::Info(u"PlatformManager::SocialSignOut "_s + key);
    if (SocialAuthProvider* provider = Find(key)) {
        provider->SignOut();
        Tracking::Manager().TrackAuthMethod(u"None"_s);
    }
    activeAuthMethod = QString();
    // The loop runs to its end, so the last one wins: with A and B still signed in, the result is
    // B.
    for (const auto& [other, provider] : providers) {
        if (provider->IsSignedIn())
            activeAuthMethod = other;
    }
}

void SignInRegistry::RetryLogin()
{
    Log::Error(u"PlatformManager::RetryLoginAfterAuthFail"_s);
    finishedCount = 0;
    // Set before the loop, because providers may report inside ReAddLogin and complete the round
    // there.
    isRetrying = true;
    for (const auto& provider : providers.Values())
        provider->ReAddLogin();
}

bool SignInRegistry::IsSignedIn(const QString& key) const
{
    const SocialAuthProvider* provider = Find(key);
    return provider && provider->IsSignedIn();
}

bool SignInRegistry::SyncInProgress() const
{
    return std::ranges::any_of(providers.Values(), [](const auto& provider) { return provider->SyncInProgress(); });
}

QString SignInRegistry::Username() const
{
    // The hub knows a player by an id and an e-mail account by its address: neither is a name to show to friends.
    for (const auto& [key, provider] : providers) {
        if (key != AuthProviderKey::KYN && key != AuthProviderKey::EMAIL && provider->IsSignedIn())
            return provider->Username();
    }
    return {};
}

std::vector<AuthenticationLoginMethod> SignInRegistry::LoginMethods()
{
    std::vector<AuthenticationLoginMethod> methods;
    for (const auto& provider : providers.Values()) {
        // The Kyn provider removes its id file when asked, so a second call may give different
        // credentials.
        if (auto method = provider->GetAuthenticationLogin())
            methods.push_back(std::move(*method));
    }
    return methods;
}

} // namespace wrenfall
