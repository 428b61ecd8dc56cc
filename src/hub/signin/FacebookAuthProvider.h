#pragma once

#include "hub/signin/SocialAuthProvider.h"
#include "platform/accounts/FacebookClient.h"

namespace wrenfall {

/// Signs in with Facebook when the player asks, and renews the access token silently on later starts.
class FacebookAuthProvider final : public SocialAuthProvider {
public:
    /// The preference that holds the player's first name. While it exists, the player is signed in.
    static inline const QString FACEBOOK_LOGGED_IN = u"FACEBOOK_LOGGED_IN"_s;
    /// The preference that holds the id by which all of our games know the player.
    static inline const QString FACEBOOK_TOKEN_FOR_BUSINESS = u"FACEBOOK_TOKEN_FOR_BUSINESS"_s;

    explicit FacebookAuthProvider(FacebookClient& client);

    void Start() override { ReAddLogin(); }
    void ReAddLogin() override;
    void SignIn() override;
    void SignOut() override;

    QString Username() const override { return username; }
    bool IsSignedIn() const override;
    bool SyncInProgress() const override { return syncInProgress; }
    QString SignInIcon() const override { return u""_s; }
    std::optional<AuthenticationLoginMethod> GetAuthenticationLogin() override;

private:
    void OnLoginAnswer(const FacebookClient::LoginResult& login);
    void OnProfile(const Dictionary<QString>& fields, const QString& accessToken);

    FacebookClient& client;
    QString username;
    QString currentAccessToken;
    bool syncInProgress = false;
};

} // namespace wrenfall
