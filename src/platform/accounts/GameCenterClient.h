#pragma once

#include <QString>

#include <functional>

namespace wrenfall {

/// Apple's Game Center. Answers come on the main thread, but may take long.
class GameCenterClient {
public:
    struct User {
        QString Name;
        QString Id;
        /// Empty for players who have only the newer id.
        QString LegacyId;
    };

    virtual ~GameCenterClient() = default;

    virtual void Authenticate(std::function<void(bool success)> answer) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual User LocalUser() const = 0;
    /// On success the text is a JSON object with "publicKeyUrl", "signature", "salt" and "timestamp".
    virtual void
    GenerateIdentityVerificationSignature(std::function<void(bool success, const QString& jsonOrError)> answer) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

} // namespace wrenfall
