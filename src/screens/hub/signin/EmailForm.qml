import QtQuick
import QtQuick.Layouts
import Wrenfall

// The frame that the four e-mail forms share: their title, the first problem with what was typed, and one action
// that waits for the fields to be right and for the account service.
PopupFrame {
    id: root

    required property KynEmailContext context
    property string actionPhrase
    // The player has typed something, so a problem is worth naming.
    property bool touched: false

    signal act

    title: Loca.phrase(context.Title)
    icon: "Sprites/Mail"
    preferredWidth: 380
    spacing: Theme.gap
    onCloseRequested: context.ClosePopups()

    Caption {
        objectName: "error"
        Layout.fillWidth: true
        visible: root.touched && root.context.ErrorSet
        text: Loca.phrase(root.context.Error)
        color: Theme.loss
        wraps: true
    }

    buttons: [
        PopupButton {
            objectName: "act"
            phrase: root.actionPhrase
            busy: root.context.SyncInProgress
            reason: root.context.ErrorSet ? Loca.phrase(root.context.Error) : ""
            onClicked: root.act()
        }
    ]
}
