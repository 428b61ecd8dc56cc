#pragma once

#include <QString>

#include <functional>

namespace wrenfall {

/// Google Play Games. Every request is answered, on the main thread.
class PlayGamesClient {
public:
    enum class Credential { ServerAuthCode, IdToken };
    enum class Occasion { Startup, PlayerAsked };

    struct Configuration {
        Credential Wanted = Credential::ServerAuthCode;
        bool DebugLog = false;
    };

    virtual ~PlayGamesClient() = default;

    virtual void Initialize(const Configuration& configuration) = 0;
    /// Makes this the device's social service, which the achievements and leaderboards screens belong to.
    virtual void Activate() = 0;
    /// The reason contains "canceled" when the player said no.
    virtual void Authenticate(Occasion occasion, std::function<void(bool success, const QString& reason)> answer) = 0;
    virtual void SignOut() = 0;

    virtual bool IsAuthenticated() const = 0;
    virtual QString PlayerId() const = 0;
    virtual QString DisplayName() const = 0;
    /// Each is none unless it was the one wanted.
    virtual QString ServerAuthCode() const = 0;
    virtual QString IdToken() const = 0;
    /// Authenticates again if need be. Answers none on failure.
    virtual void RequestAnotherServerAuthCode(std::function<void(const QString& code)> answer) = 0;

    virtual void ShowAchievements() = 0;
    /// Progress in percent; 100 completes the achievement.
    virtual void ReportAchievement(const QString& id, double percent, std::function<void(bool success)> answer) = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ReportScore(const QString& leaderboardId, int value, std::function<void(bool success)> answer) = 0;
};

} // namespace wrenfall
