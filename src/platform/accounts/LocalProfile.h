#pragma once

#include "engine/Text.h"
#include "platform/LateAnswers.h"

namespace wrenfall {

class SignInPrompt;

/// The one account that a sign-in stand-in offers. It lives in the preferences, starts signed out, and keeps its id
/// through a sign-out.
class LocalProfile {
public:
    static inline const QString PLAYER_NAME = u"Local Player"_s;

    LocalProfile(QString serviceName, SignInPrompt& prompt);

    bool IsSignedIn() const;
    /// Empty before the first sign-in.
    QString Id() const;

    /// Asks the player, unless signed in already.
    void SignIn(std::function<void(bool success)> answer);
    void SignOut();
    void ExplainMissingScreen();

    /// A credential that is new each time and proves nothing.
    static QString NewToken();

private:
    QString Key(const char* what) const;
    void Remember();

    QString serviceName;
    SignInPrompt& prompt;
    LateAnswers answers;
};

} // namespace wrenfall
