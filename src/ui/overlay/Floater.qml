import QtQuick
import Wrenfall

// Floats over everything, above or below the item that it belongs to, and inside the window.
Item {
    id: root

    required property Item anchorItem
    property bool prefersBelow: false
    // A press elsewhere only dismisses it, and does not go on to what was pressed.
    property bool modal: false
    property rect anchorRect

    signal dismissed
    signal anchorMoved

    readonly property real roomWidth: Overlay.layer?.width ?? 0
    readonly property real roomHeight: Overlay.layer?.height ?? 0
    readonly property real above: anchorRect.y - height - Theme.gapSmall
    readonly property real below: anchorRect.y + anchorRect.height + Theme.gapSmall
    readonly property bool isBelow: prefersBelow ? below + height <= roomHeight || above < 0 : above < 0

    function measure() { return anchorItem.mapToItem(Overlay.layer, Qt.rect(0, 0, anchorItem.width, anchorItem.height)) }
    function within(start, length, room) { return Math.max(Theme.gapSmall, Math.min(start, room - length - Theme.gapSmall)) }

    parent: Overlay.layer
    x: within(anchorRect.x + (anchorRect.width - width) / 2, width, roomWidth)
    y: within(isBelow ? below : above, height, roomHeight)
    Component.onCompleted: anchorRect = measure()

    // In the game's frames, not Qt's: a bubble at rest leaves the window at the pace of what else shows.
    FrameHook {
        running: true
        onStepped: {
            const now = root.measure()
            const hasMoved = Math.abs(now.x - root.anchorRect.x) + Math.abs(now.y - root.anchorRect.y) > 0.5
            root.anchorRect = now
            if (hasMoved)
                root.anchorMoved()
        }
    }

    MouseArea {
        x: -root.x
        y: -root.y
        width: root.roomWidth
        height: root.roomHeight
        onPressed: mouse => {
            mouse.accepted = root.modal
            root.dismissed()
        }
    }
}
