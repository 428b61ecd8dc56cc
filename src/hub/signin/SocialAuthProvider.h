#pragma once

#include "engine/Event.h"
#include "model/hub/KynLoginRequest.h"

#include <functional>
#include <optional>

namespace wrenfall {

/// The providers' keys in the registry.
namespace AuthProviderKey {
inline const QString KYN = u"Kyn"_s;
inline const QString PLAY_GAMES = u"Google Play Games"_s;
inline const QString LEGACY_PLAY_GAMES = u"Google+"_s;
inline const QString FACEBOOK = u"Facebook"_s;
inline const QString EMAIL = u"Email"_s;
inline const QString GAME_CENTER = u"GameCenter"_s;
} // namespace AuthProviderKey

/// One way of signing in.
///
/// A provider reports exactly once for `Start`, for each `ReAddLogin` and for each `SignIn`. The hub login waits for
/// a report of every provider, so one that stays silent holds it back.
class SocialAuthProvider {
public:
    virtual ~SocialAuthProvider() = default;

    /// Gives whether the attempt succeeded.
    Event<bool> OnAuthenticationFinished;

    virtual void Start() = 0;
    /// Renews the credentials, without asking the player where it can.
    virtual void ReAddLogin() = 0;
    virtual void SignIn() = 0;
    /// Does not report.
    virtual void SignOut() = 0;

    /// The player's name here; may be none.
    virtual QString Username() const = 0;
    /// Read from the preferences, so it outlasts a restart and waits for no service.
    virtual bool IsSignedIn() const = 0;
    /// The provider waits for its service, and the loading chain waits with it.
    virtual bool SyncInProgress() const { return false; }
    /// The sprite for the sign-in button; may be empty or none.
    virtual QString SignInIcon() const { return {}; }
    /// The credentials held now, if any. The facade adds the game and its user.
    virtual std::optional<AuthenticationLoginMethod> GetAuthenticationLogin() = 0;

    virtual void OnAchievement() {}
    virtual void OnLeaderboards() {}
    /// A provider without achievements refuses.
    virtual void ReportAchievement(const QString& /*id*/, double /*percent*/, std::function<void(bool success)> answer)
    {
        answer(false);
    }
    /// A provider without leaderboards refuses.
    virtual void ReportScore(const QString& /*leaderboardId*/, int /*value*/, std::function<void(bool success)> answer)
    {
        answer(false);
    }

protected:
    void ReportFinished(bool success) const { OnAuthenticationFinished.Raise(success); }
};

} // namespace wrenfall
