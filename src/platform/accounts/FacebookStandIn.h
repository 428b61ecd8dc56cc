/*
 * Offers the Facebook interface on top of one local profile. The sign-in state is read from the
 * profile on each call and so outlasts a restart, while access tokens are made on request and not
 * kept.
 */
#pragma once

#include "platform/accounts/FacebookClient.h"
#include "platform/accounts/LocalProfile.h"

namespace wrenfall {

/// Stands in for Facebook's login with a local profile.
class FacebookStandIn final : public FacebookClient {
public:
    explicit FacebookStandIn(SignInPrompt& prompt) : profile(u"Facebook"_s, prompt) {}

    bool IsLoggedIn() const override { return profile.IsSignedIn(); }
    void LogInWithReadPermissions(std::function<void(const LoginResult&)> answer) override;
    void RefreshAccessToken(std::function<void(const QString&)> answer) override;
    /// Knows only "/me".
    void Get(const QString& path, std::function<void(const Dictionary<QString>&)> answer) override;
    void LogOut() override { profile.SignOut(); }

private:
    // Null when signed out, which a refresh passes on as its failure.
    QString NewAccessToken() const { return IsLoggedIn() ? LocalProfile::NewToken() : QString(); }

    LocalProfile profile;
    LateAnswers answers;
};

} // namespace wrenfall
