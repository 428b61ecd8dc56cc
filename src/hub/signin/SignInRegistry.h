#pragma once

#include "engine/data/Dictionary.h"
#include "hub/signin/SocialAuthProvider.h"

#include <QStringList>

namespace wrenfall {

/// The sign-in providers by key, in the order in which they were added. Each time all of them have reported, it
/// starts a hub login.
class SignInRegistry {
public:
    explicit SignInRegistry(std::function<void(bool isRetry)> startHubLogin);

    template <std::derived_from<SocialAuthProvider> Provider, class... Arguments>
    Provider& Add(const QString& key, Arguments&&... arguments)
    {
        auto provider = std::make_unique<Provider>(std::forward<Arguments>(arguments)...);
        Provider& added = *provider;
        Keep(key, std::move(provider));
        return added;
    }

    /// None when the key is not registered.
    SocialAuthProvider* Find(const QString& key) const;
    bool IsEmpty() const { return providers.IsEmpty(); }
    /// The keys that a player can choose from.
    QStringList ExistingAuthMethods() const;

    void StartProviders();
    void SignIn(const QString& key);
    void SignOut(const QString& key);
    /// Has every provider renew its credentials, for a second try at the hub.
    void RetryLogin();

    /// The first hub login has been started.
    bool LoginStarted() const { return loginStarted; }
    /// The last provider that was still signed in after the latest sign-out; none before any sign-out.
    const QString& ActiveAuthMethod() const { return activeAuthMethod; }
    bool IsSignedIn(const QString& key) const;
    bool SyncInProgress() const;
    QString Username() const;
    std::vector<AuthenticationLoginMethod> LoginMethods();

private:
    void Keep(const QString& key, std::unique_ptr<SocialAuthProvider> provider);
    void OnProviderFinished();

    std::function<void(bool)> startHubLogin;
    Dictionary<std::unique_ptr<SocialAuthProvider>> providers;
    std::vector<Subscription> reports;
    QString activeAuthMethod;
    int finishedCount = 0;
    bool isRetrying = false;
    bool loginStarted = false;
};

} // namespace wrenfall
