#pragma once

#include "hub/signin/PlayGamesAuthProvider.h"

#include <QStringList>

namespace wrenfall {

/// Signs in to Play Games at the start, unless the player once declined, and hands the hub a one-time code.
class PlayGamesJoogleAuthProvider final : public PlayGamesAuthProvider {
public:
    /// The preference that holds the player id, or the marker below.
    static inline const QString GPS_SERVER_AUTH_ID_PARAM = u"GPS_SERVER_AUTH"_s;
    static inline const QString GPS_SERVER_AUTH_DECLINED = u"DECLINED"_s;

    using PlayGamesAuthProvider::PlayGamesAuthProvider;

    void Start() override;
    void ReAddLogin() override;
    void SignIn() override;
    void SignOut() override;
    /// For the rest of the run, every request fails and the hub gets no code.
    void DisableLogin() { ignoreLogin = true; }

    bool IsSignedIn() const override;
    bool SyncInProgress() const override { return syncInProgress; }
    QString SignInIcon() const override { return u"Social/games_controller"_s; }
    std::optional<AuthenticationLoginMethod> GetAuthenticationLogin() override;

private:
    void Authenticate(PlayGamesClient::Occasion occasion);
    void OnAuthenticated();
    void OnRefused(const QString& reason);
    void RequestAnotherCode();
    void Finish(bool success);

    /// Oldest first.
    QStringList usedServerAuthCodes;
    bool syncInProgress = false;
    bool ignoreLogin = false;
};

} // namespace wrenfall
