#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

/// Deletes the player's progress on the device and on the server, and quits, so that the next start is a new game.
class HardResetContext : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The box that the layout ticks before it offers the button.
    BOUND(bool, HardResetChecked, false)
    Q_PROPERTY(bool IgnoreMe MEMBER IgnoreMe)

public:
    /// Seconds between the message and the end of the program.
    static constexpr float QUIT_DELAY = 10;

    bool IgnoreMe = false;

    void Update(float elapsed);
    Q_INVOKABLE void OnOpened() { HardResetChecked = false; }
    Q_INVOKABLE void OnHardResetCheckedChanged(bool checked) { HardResetChecked = checked; }
    Q_INVOKABLE void OnHardReset();
    Q_INVOKABLE void OnCancel();
    /// Counting down to the end of the program.
    bool IsQuitting() const { return quitCountdown > 0; }

private:
    void OnHardResetDone(bool success);

    float quitCountdown = 0;
};

} // namespace wrenfall
