pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The dynasty's portrait: one of the picture gallery, previewed before it is taken.
PopupFrame {
    id: root

    required property FriendsContext context

    objectName: "portraits"
    title: Loca.phrase("ChoosePortrait")
    icon: "Sprites/Crown"
    preferredWidth: 560
    preferredHeight: 300
    onCloseRequested: context.OnDiscardPortrait()

    PooledGrid {
        objectName: "grid"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.context.Portraits
        minimumCellWidth: 64

        PressableCard {
            id: cell

            required property PortraitContext context

            objectName: "portrait" + context.PortraitIndex
            accessibleName: Loca.format("PortraitNumber", context.PortraitIndex)
            selected: context.Highlight
            onClicked: context.OnSelect()

            Picture {
                anchors.fill: parent
                sprite: cell.context.Portrait
            }
        }
    }

    buttons: [
        PopupButton {
            objectName: "cancel"
            kind: GameButton.Quiet
            phrase: "KitCancel"
            onClicked: root.context.OnDiscardPortrait()
        },
        PopupButton {
            objectName: "confirm"
            phrase: "ChoosePortraitConfirm"
            reason: root.context.PreviewedPortrait ? "" : Loca.phrase("ChoosePortraitFirst")
            onClicked: root.context.OnSelectPortrait()
        }
    ]
}
