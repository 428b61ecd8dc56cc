import QtQuick
import Wrenfall

// A question with two answers. Closing it is a no.
PopupFrame {
    id: root

    property string text
    property string confirmText: Loca.phrase("KitConfirm")
    property string cancelText: Loca.phrase("KitCancel")
    property alias kind: confirm.kind
    property alias price: confirm.price
    property alias priceIcon: confirm.priceIcon

    signal confirmed

    preferredWidth: 360

    Paragraph {
        objectName: "text"
        visible: text !== ""
        text: root.text
    }

    buttons: [
        PopupButton {
            objectName: "cancel"
            kind: GameButton.Quiet
            text: root.cancelText
            onClicked: root.closeRequested()
        },
        PopupButton {
            id: confirm
            objectName: "confirm"
            text: root.confirmText
            onClicked: root.confirmed()
        }
    ]
}
