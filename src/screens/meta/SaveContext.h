#pragma once

#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

namespace wrenfall {

class AuthProviderContext;
class DrelMain;

/// The panel that shows the player's sign-in: whether there is a way to sign in at all, under which name the player
/// is signed in, and one row per provider. It lives as long as the loading screen, that is the whole run.
class SaveContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND(QString, Username)
    /// For the layout; nothing here changes it.
    BOUND(bool, SaveInProgress, false)
    /// Some sign-in provider exists.
    BOUND(bool, ShowAuthPanel, false)
    BOUND(bool, IsSignedIn, false)
    BOUND_LIST(AuthProviderContext, AuthMethods)

public:
    explicit SaveContext(DrelMain& parent);
    ~SaveContext() override;

    void Update(float elapsed);
    Q_INVOKABLE void OnOpenedPopup() { pressedSave = false; }

private:
    DrelMain& parent;
    bool pressedSave = false;
    /// Seconds that the panel has been updated.
    float elapsedTime = 0;
};

} // namespace wrenfall
