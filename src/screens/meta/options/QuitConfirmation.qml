import QtQuick
import Wrenfall

// Asks once more before the game ends.
ConfirmPopup {
    id: root

    required property OptionsContext context

    objectName: "quit"
    title: Loca.phrase("QuitTitle")
    icon: "Sprites/Logo"
    text: Loca.phrase("QuitText")
    confirmText: Loca.phrase("QuitConfirm")
    onConfirmed: context.OnExitPopupConfirmed()
    onCloseRequested: context.OnExitPopupClosed()
}
