import QtQuick
import Wrenfall

// Holds the side panel at the left edge. Its handle folds it away, to give the board the whole width.
Item {
    id: root

    property bool folded: false
    default property alias content: body.data
    // How much of the board it takes once it has come to rest.
    readonly property real coveredWidth: visible && !folded ? width : 0
    // What the board must keep clear: the handle stands out past the panel, and stays at the edge when folded.
    readonly property real reachWidth: visible ? (folded ? 0 : width) + handle.width : 0

    objectName: "drawer"
    x: folded ? -width : 0
    width: 300 + Theme.gap

    Behavior on x { NumberAnimation { duration: Theme.ease; easing.type: Easing.OutCubic } }

    Pressable {
        id: handle

        objectName: "fold"
        x: root.width
        y: Theme.gapLarge
        width: Theme.touchSmall
        height: 48
        accessibleName: Loca.phrase(root.folded ? "FrameUnfold" : "FrameFold")
        onClicked: root.folded = !root.folded

        Box {
            anchors.fill: parent
            anchors.leftMargin: -Theme.padding
            anchors.rightMargin: root.folded ? 0 : Theme.gap
            color: handle.hovered ? Theme.highlight : Theme.card
            borderWidth: Theme.outline

            Picture {
                anchors.verticalCenter: parent.verticalCenter
                x: (parent.width + Theme.padding - width - 2) / 2
                size: root.folded ? 22 : 14
                sprite: root.folded ? "Sprites/Flask" : "Glyphs/Back"
            }
        }
    }

    Item {
        id: body

        anchors.fill: parent
        anchors.margins: Theme.gap
        anchors.rightMargin: 0
        visible: root.x > -root.width
    }
}
