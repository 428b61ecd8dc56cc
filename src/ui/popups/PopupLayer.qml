import QtQuick
import Wrenfall

// The popups of one manager: its blocker, then its `ManagedPopup`s in their order, and the generic two on top.
Item {
    id: root

    required property PopupManager manager

    anchors.fill: parent

    ImageRaycastTargetSetter {
        anchors.fill: parent
        value: root.manager?.DefaultBlocker ?? false
    }

    ManagedPopup {
        z: 1
        manager: root.manager
        name: "GenericConfirm"

        ConfirmPopup {
            required property GenericConfirmPopupContext context

            objectName: "genericConfirm"
            title: Loca.phraseOrText(context.Title)
            text: context.Text
            onConfirmed: context.OnConfirm()
            onCloseRequested: context.OnAbort()
        }
    }

    ManagedPopup {
        z: 1
        manager: root.manager
        name: "Generic"

        MessagePopup {
            required property GenericPopupContext context

            objectName: "generic"
            title: Loca.phraseOrText(context.Title)
            text: context.Text
            onCloseRequested: context.ClosePopup()
        }
    }
}
