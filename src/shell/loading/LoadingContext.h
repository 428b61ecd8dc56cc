#pragma once

#include "engine/binding/Context.h"
#include "shell/DrelMain.h"

Q_MOC_INCLUDE("screens/meta/SaveContext.h")

namespace wrenfall {

class SaveContext;

/// The loading screen, which covers the game whenever it does not run, and the error screen.
class LoadingContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_CHILD(SaveContext, SaveContext)
    BOUND(bool, ShowLoadingScreen, true)
    BOUND(bool, ShowNoSaveAsGuestScreen, false)
    BOUND(bool, ShowNoSaveAsGuestIcon, false)
    BOUND(bool, ShowExistingGameFoundScreen, false)
    BOUND(bool, ShowErrorScreen, false)
    BOUND(bool, FaqEnabled, false)
    BOUND(QString, ErrorMessage)
    /// The error is a failed save, which the game keeps trying.
    BOUND(bool, IsRetrying, false)
    /// A phrase key; empty once the game runs.
    BOUND(QString, CurrentLoadingStepText, u"Initialization"_s)
    /// A row of dots that grows while the game loads.
    BOUND(QString, Progress, u"..."_s)
    BOUND(QString, UserId)
    BOUND(QString, VessaHubID)

public:
    explicit LoadingContext(DrelMain& parent);

    std::function<void(DrelMain::OverrideSavegameModes)> SavegameConflictConfirmAction;

    void Update(float elapsed);

    /// Takes the server's save.
    Q_INVOKABLE void ConfirmOverrideLocal() { Confirm(DrelMain::OverrideSavegameModes::OverrideLocal); }
    /// Keeps this device's save.
    Q_INVOKABLE void ConfirmOverrideRemote() { Confirm(DrelMain::OverrideSavegameModes::OverrideServer); }
    /// A guest is saved like everyone else, so the warning that these two answer never shows.
    Q_INVOKABLE void OnCloseNoSaveAsGuestScreen() {}
    Q_INVOKABLE void OnLevelupAsGuest() {}
    Q_INVOKABLE void OnSavegameErrorClicked() { parent.Quit(); }
    Q_INVOKABLE void OnContactSupport();

private:
    static constexpr float TIME_FOR_NEW_POINT = 2;

    void UpdateIds();
    void GrowDots(float elapsed);
    void Confirm(DrelMain::OverrideSavegameModes mode);

    DrelMain& parent;
    float timeToNextLoadingPoints = 0;
};

} // namespace wrenfall
