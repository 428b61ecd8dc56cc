import QtQuick
import Wrenfall

// A message with one button.
PopupFrame {
    id: root

    property string text
    property string buttonText: Loca.phrase("KitOk")

    preferredWidth: 360

    Paragraph {
        objectName: "text"
        visible: text !== ""
        text: root.text
    }

    buttons: PopupButton {
        objectName: "ok"
        text: root.buttonText
        onClicked: root.closeRequested()
    }
}
