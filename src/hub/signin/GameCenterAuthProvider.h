#pragma once

#include "engine/time/Routine.h"
#include "hub/signin/SocialAuthProvider.h"

namespace wrenfall {

class AccountHost;
class GameCenterClient;

/// The sign-in of the iOS edition. It authenticates at most once a run and holds the hub login back for 3 s at most;
/// a success that comes after it has reported makes the whole login run again.
class GameCenterAuthProvider final : public SocialAuthProvider {
public:
    /// The preference that holds the player id, or the marker below.
    static inline const QString GC_ID_TOKEN_PARAM = u"GC_ID"_s;
    static inline const QString GC_ID_TOKEN_NONE_VALUE = u"NONE"_s;

    GameCenterAuthProvider(GameCenterClient& client, AccountHost& host) : client(client), host(host) {}

    void Start() override;
    void ReAddLogin() override;
    void SignIn() override { AuthenticateIfNecessary(); }
    void SignOut() override;

    QString Username() const override;
    bool IsSignedIn() const override;
    bool SyncInProgress() const override { return syncInProgress; }
    QString SignInIcon() const override { return u""_s; }
    std::optional<AuthenticationLoginMethod> GetAuthenticationLogin() override;

    void OnAchievement() override;
    void OnLeaderboards() override;

private:
    Routine StartUp();
    void Update(float elapsed);
    void AuthenticateIfSignedIn();
    void AuthenticateIfNecessary();
    void OnAuthenticationDone(bool success);
    void OnSignature(bool success, const QString& jsonOrError);
    void EndSync();
    void Fail(const QString& code);

    GameCenterClient& client;
    AccountHost& host;
    /// The signature of the last success.
    QString authToken;
    float secondsToTimeout = 0;
    bool syncInProgress = false;
    bool authenticatedBefore = false;
    /// The hub login may have gone ahead without this provider.
    bool timedOut = true;
    Subscription frames;
    Routines routines;
};

} // namespace wrenfall
