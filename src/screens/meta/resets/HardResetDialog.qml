import QtQuick
import Wrenfall

// Starts the game over, here and on the server. Nothing happens before the box is ticked.
PopupFrame {
    id: root

    required property HardResetContext context

    objectName: "hardReset"
    title: Loca.phrase("HardResetTitle")
    icon: "Sprites/Lock"
    preferredWidth: 440
    onCloseRequested: context.OnCancel()

    Paragraph { phrase: "HardResetText" }

    CheckBox {
        objectName: "confirmBox"
        phrase: "HardResetCheck"
        checked: root.context.HardResetChecked
        onToggled: checked => root.context.OnHardResetCheckedChanged(checked)
    }

    buttons: [
        PopupButton {
            objectName: "cancel"
            kind: GameButton.Quiet
            phrase: "KitCancel"
            onClicked: root.context.OnCancel()
        },
        PopupButton {
            objectName: "confirm"
            kind: GameButton.Danger
            phrase: "HardResetButton"
            reason: root.context.HardResetChecked ? "" : Loca.phrase("HardResetTickFirst")
            onClicked: root.context.OnHardReset()
        }
    ]
}
