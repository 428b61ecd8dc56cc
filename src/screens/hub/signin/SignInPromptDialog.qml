import QtQuick
import Wrenfall

// What a sign-in stand-in asks or tells in place of the real service's own screen.
PopupFrame {
    id: root

    required property SignInPrompt context

    objectName: "signInPrompt"
    title: Loca.phrase("StandInTitle")
    icon: "Sprites/Lock"
    preferredWidth: 380
    closesOnBack: true
    onCloseRequested: context.Decline()

    Paragraph {
        objectName: "text"
        text: Loca.format(root.context.Phrase, root.context.ServiceName)
    }

    buttons: [
        PopupButton {
            objectName: "decline"
            visible: root.context.IsQuestion
            kind: GameButton.Quiet
            text: Loca.phrase("StandInDecline")
            onClicked: root.context.Decline()
        },
        PopupButton {
            objectName: "accept"
            text: Loca.phrase(root.context.IsQuestion ? "StandInAccept" : "StandInOk")
            onClicked: root.context.Accept()
        }
    ]
}
