#pragma once

#include "engine/Event.h"
#include "engine/binding/Context.h"

namespace wrenfall {

/// One sign-in provider's row: whether the player is signed in with it, and the doors to its achievements and
/// leaderboards. The save panel lists them, and so do the options.
class AuthProviderContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, Image)
    BOUND(QString, AchievementImage)
    BOUND(QString, LeaderboardImage)
    BOUND(QString, AuthName)
    BOUND(bool, IsSignedIn, false)

public:
    /// `authMethod` is the provider's key in the platform facade. A key it does not know gives a row without texts.
    explicit AuthProviderContext(const QString& authMethod);

    void Update();
    const QString& AuthMethod() const { return authMethod; }

    Q_INVOKABLE void OnSocialSignIn() const;
    Q_INVOKABLE void OnSocialSignOut() const;
    Q_INVOKABLE void OnAchievements() const;
    Q_INVOKABLE void OnLeaderboards() const;

private:
    QString authMethod;
    /// Some names are phrases, which the options screen may switch to another language while it shows them.
    Subscription languageChanges;
};

} // namespace wrenfall
