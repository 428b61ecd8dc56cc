#pragma once

#include "engine/Singleton.h"
#include "engine/binding/Context.h"

#include <deque>

namespace wrenfall {

/// What the sign-in stand-ins have to say to the player, one thing at a time, in place of the real services' screens.
class SignInPrompt : public wrenfall::Context, public Singleton<SignInPrompt> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Something waits for `Accept` or `Decline`.
    BOUND(bool, IsPending, false)
    /// False for a notice, which either answer closes.
    BOUND(bool, IsQuestion, false)
    /// The phrase to show, and the service's name for its {0}.
    BOUND(QString, Phrase)
    BOUND(QString, ServiceName)

public:
    /// "Sign in to a local profile?"
    void AskToSignIn(const QString& serviceName, std::function<void(bool accepted)> answer);
    /// Tells that the stand-in has no achievements or leaderboards.
    void ExplainMissingScreen(const QString& serviceName);

    Q_INVOKABLE void Accept() { Close(true); }
    Q_INVOKABLE void Decline() { Close(false); }

private:
    struct Entry {
        QString Phrase;
        QString ServiceName;
        std::function<void(bool)> Answer;
    };

    void Close(bool accepted);
    void ShowFirst();

    std::deque<Entry> waiting;
};

} // namespace wrenfall
