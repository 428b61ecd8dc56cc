pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// What the game has to ask or tell the player, over every screen.
Item {
    id: root

    required property MetaContext context

    PopupHolder {
        open: root.context.SpendConfirmationContext.Enabled
        context: root.context.SpendConfirmationContext

        SpendConfirmationDialog {}
    }

    PopupHolder {
        open: root.context.GenericConfirmationPopup
        context: root.context

        ConfirmPopup {
            required property MetaContext context

            objectName: "genericConfirmation"
            title: Loca.phrase("ConfirmationTitle")
            icon: "Sprites/Questionmark"
            text: context.GenericConfirmationMessage
            confirmText: context.GenericConfirmationButton
            closesOnBack: true
            onConfirmed: context.OnConfirmGenericConfirmation()
            onCloseRequested: context.OnDismissGenericConfirmation()
        }
    }

    LazyItem {
        anchors.fill: parent
        active: root.context.TransactionInProgress

        WaitIndicator {}
    }

    PopupHolder {
        open: root.context.TransactionPopup
        context: root.context

        TransactionMessageDialog {}
    }

    Toast {
        objectName: "quitHint"
        shown: root.context.ShowQuitWithBack
        text: Loca.phrase("QuitWithBack")
    }
}
