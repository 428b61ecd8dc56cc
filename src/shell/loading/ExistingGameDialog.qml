import QtQuick
import Wrenfall

PopupFrame {
    id: root

    required property LoadingContext context

    objectName: "existingGame"
    title: Loca.phrase("ExistingGameTitle")
    icon: "Sprites/Cloud"
    preferredWidth: 440
    closable: false

    Paragraph { phrase: "ExistingGameText" }

    buttons: [
        PopupButton {
            objectName: "keepLocal"
            kind: GameButton.Quiet
            phrase: "ExistingGameKeepLocal"
            onClicked: root.context.ConfirmOverrideRemote()
        },
        PopupButton {
            objectName: "keepServer"
            phrase: "ExistingGameKeepServer"
            onClicked: root.context.ConfirmOverrideLocal()
        }
    ]
}
