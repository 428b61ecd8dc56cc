import QtQuick
import QtQuick.Layouts
import Wrenfall

// Deletes the hub account once the player has typed the word that it asks for.
PopupFrame {
    id: root

    required property KynContext context

    objectName: "accountDeletion"
    title: Loca.phrase("KynAccountDeletionTitle")
    icon: "Sprites/Warning"
    preferredWidth: 440
    onCloseRequested: context.PopupManager.ClosePopup("KynAccountDeletion")

    Paragraph {
        objectName: "text"
        text: Loca.format("KynAccountDeletionText", Loca.phrase("KynAccountDeleteConfirmation"))
    }

    InputField {
        objectName: "confirmation"
        Layout.fillWidth: true
        label: Loca.phrase("KynAccountDeletionField")
        placeholder: Loca.phrase("KynAccountDeleteConfirmation")
        value: root.context.DeletionConfirmation
        onEdited: text => root.context.DeletionConfirmation = text
    }

    buttons: [
        PopupButton {
            objectName: "cancel"
            kind: GameButton.Quiet
            text: Loca.phrase("KitCancel")
            onClicked: root.closeRequested()
        },
        PopupButton {
            objectName: "confirm"
            kind: GameButton.Danger
            text: Loca.phrase("KynDeleteAccount")
            enabled: root.context.CanDelete
            onClicked: root.context.OnDeleteKynUser()
        }
    ]
}
