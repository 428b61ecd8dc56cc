import QtQuick
import Wrenfall

// A rounded rectangle whose edge is sharp at any scale. The software renderer would stretch a Rectangle's corners.
PixelItem {
    id: root

    property alias color: shape.color
    property real radius: Theme.radius
    property real borderWidth: 0
    property color borderColor: Theme.ink

    Rectangle {
        id: shape
        width: Math.round(root.width * root.pixelScale)
        height: Math.round(root.height * root.pixelScale)
        scale: 1 / root.pixelScale
        transformOrigin: Item.TopLeft
        radius: Math.min(root.radius * root.pixelScale, width / 2, height / 2)
        color: Theme.card
        border.width: root.borderWidth > 0 ? Math.max(1, Math.round(root.borderWidth * root.pixelScale)) : 0
        border.color: root.borderColor
    }
}
