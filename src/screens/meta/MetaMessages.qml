pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// What the game has to tell the player, over every screen.
Item {
    id: root

    required property MetaContext context

    PopupHolder {
        open: root.context.TransactionPopup
        context: root.context

        MessagePopup {
            required property MetaContext context

            objectName: "transactionMessage"
            title: Loca.phrase("LoadingTitle")
            icon: "Sprites/Logo"
            text: context.TransactionMessage
            onCloseRequested: context.OnCloseFail()
        }
    }

    Toast {
        objectName: "quitHint"
        shown: root.context.ShowQuitWithBack
        text: Loca.phrase("QuitWithBack")
    }
}
