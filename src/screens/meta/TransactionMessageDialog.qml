import QtQuick
import QtQuick.Layouts
import Wrenfall

// The outcome of a server operation that the player must know of.
MessagePopup {
    id: root

    required property MetaContext context

    objectName: "transactionMessage"
    title: Loca.phrase("TransactionMessageTitle")
    icon: "Sprites/Logo"
    text: context.TransactionMessage
    onCloseRequested: context.OnCloseFail()

    ListRow {
        objectName: "freeVideo"
        Layout.fillWidth: true
        visible: root.context.TransactionPopupFreeVideo
        icon: "Sprites/FreeVideo"
        title: Loca.phrase("VideoCreditTitle")
        caption: Loca.phrase("VideoCreditText")
    }
}
