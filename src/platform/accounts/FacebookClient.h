#pragma once

#include "engine/data/Dictionary.h"

#include <functional>

namespace wrenfall {

/// Facebook's login. Every request is answered, on the main thread.
class FacebookClient {
public:
    struct LoginResult {
        bool Cancelled = false;
        QString Error = {};
        QString AccessToken = {};
    };

    virtual ~FacebookClient() = default;

    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(std::function<void(const LoginResult&)> answer) = 0;
    /// Answers none on failure.
    virtual void RefreshAccessToken(std::function<void(const QString& accessToken)> answer) = 0;
    /// Asks the Graph API. Answers no fields on failure.
    virtual void Get(const QString& path, std::function<void(const Dictionary<QString>& fields)> answer) = 0;
    virtual void LogOut() = 0;
};

} // namespace wrenfall
