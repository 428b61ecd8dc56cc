pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The world map: its twelve areas at their drawn width, scaled to fill the screen's width and all of its height. It
// comes out of black.
Item {
    id: root

    required property WorldmapContext context

    // The map's drawn width, in map units.
    readonly property real originalWidth: 960
    readonly property real scaleFactor: width / originalWidth

    objectName: "worldmap"
    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: Loca.phrase("WorldmapTitle")

    Rectangle {
        anchors.fill: parent
        color: Theme.board
    }

    // Takes what the map leaves, so that nothing reaches the board.
    ImageRaycastTargetSetter { anchors.fill: parent }

    Item {
        id: map

        y: bar.height
        width: root.originalWidth
        height: (root.height - bar.height) / root.scaleFactor
        scale: root.scaleFactor
        transformOrigin: Item.TopLeft

        ScrollArea {
            id: mapView
            objectName: "map"
            anchors.fill: parent

            // Of a known height, so that the map can scroll to a level before it is laid out.
            Column {
                width: parent.width
                height: root.context.Areas.Count * 480

                PooledRepeater {
                    model: root.context.Areas

                    WorldmapArea { scroller: mapView }
                }
            }
        }
    }

    Rectangle {
        id: bar

        width: root.width
        height: 52
        color: Theme.hud

        Rectangle {
            anchors.top: parent.bottom
            width: parent.width
            height: Theme.lip
            color: Theme.shade
        }

        Picture {
            id: mapIcon
            x: Theme.padding
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            sprite: "Sprites/Map"
        }

        Heading {
            objectName: "title"
            anchors.left: mapIcon.right
            anchors.leftMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            phrase: "WorldmapTitle"
            color: Theme.inkLight
        }

        IconButton {
            objectName: "close"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            glyph: "Close"
            accessibleName: Loca.phrase("KitClose")
            onClicked: root.context.OnCloseWorldmap()
        }
    }

    Rectangle {
        id: fade
        anchors.fill: parent
        color: "black"

        SequentialAnimation on opacity {
            PauseAnimation { duration: 750 }
            PropertyAction { value: 0 }
        }
    }
}
