#pragma once

#include "engine/binding/UpdatedContext.h"

namespace wrenfall {

/// One provider's row in a list of sign-in methods.
class AuthContext : public wrenfall::UpdatedContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, AuthMethod)
    BOUND(bool, SignedIn, false)
    BOUND(QString, Username)
    BOUND(QString, SignInIcon)
    BOUND(bool, IsDevelopment, false)
    /// The phrase that words the row's label.
    BOUND(QString, Format)
    BOUND(bool, DisplayIcon, true)

public:
    /// `authMethod` is the key of a registered provider.
    explicit AuthContext(const QString& authMethod);

    void Update(float elapsed) override;

    Q_INVOKABLE void ToggleSignInOut();
    Q_INVOKABLE void OnSignIn();
    Q_INVOKABLE void OnSignOut();
};

} // namespace wrenfall
