import QtQuick
import Wrenfall

// Dots that move with the board, and shade beyond the edges that the camera may pass.
Item {
    id: root

    // Where the board's middle lies, and how many of this item's units one of the board's covers.
    required property point origin
    required property real zoom
    required property rect extent

    // Grid points, thinned out as they close up.
    readonly property real spacing: 20 * zoom * Math.pow(2, Math.max(0, Math.ceil(Math.log2(0.9 / zoom))))
    readonly property point corner: Qt.point(origin.x + extent.x * zoom, origin.y + extent.y * zoom)
    readonly property point farCorner: Qt.point(corner.x + extent.width * zoom, corner.y + extent.height * zoom)

    function firstDot(offset: real): real { return offset - Math.ceil(offset / spacing) * spacing }

    BoardDots {
        x: root.firstDot(root.origin.x)
        y: root.firstDot(root.origin.y)
        width: root.width + root.spacing
        height: root.height + root.spacing
        spacing: root.spacing
        color: Theme.boardDot
    }

    Rectangle {
        id: beyondLeft
        width: Math.max(0, root.corner.x)
        height: root.height
        color: Theme.shade
    }

    Rectangle {
        id: beyondRight
        x: Math.max(beyondLeft.width, Math.min(root.width, root.farCorner.x))
        width: root.width - x
        height: root.height
        color: Theme.shade
    }

    Rectangle {
        x: beyondLeft.width
        width: beyondRight.x - x
        height: Math.max(0, root.corner.y)
        color: Theme.shade
    }

    Rectangle {
        x: beyondLeft.width
        y: Math.max(0, Math.min(root.height, root.farCorner.y))
        width: beyondRight.x - x
        height: root.height - y
        color: Theme.shade
    }
}
