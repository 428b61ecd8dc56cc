#pragma once

#include "hub/signin/PlayGamesAuthProvider.h"

namespace wrenfall {

class PlayGamesJoogleAuthProvider;

/// The older Play Games sign-in with an id token, kept so that players can reach the saves they made with it.
/// It runs only when asked, never counts as signed in, and switches the current provider off for the rest of the run.
class LegacyPlayGamesAuthProvider final : public PlayGamesAuthProvider {
public:
    LegacyPlayGamesAuthProvider(PlayGamesClient& client, PlayGamesJoogleAuthProvider& current)
        : PlayGamesAuthProvider(client), current(current)
    {
    }

    void Start() override;
    void ReAddLogin() override;
    void SignIn() override;
    void SignOut() override;

    bool IsSignedIn() const override { return false; }
    QString SignInIcon() const override { return u""_s; }
    std::optional<AuthenticationLoginMethod> GetAuthenticationLogin() override;

private:
    void OnAuthenticated();
    void OnRefused(const QString& reason);

    PlayGamesJoogleAuthProvider& current;
    QString idToken;
    QString userId;
};

} // namespace wrenfall
