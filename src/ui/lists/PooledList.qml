import QtQuick
import Wrenfall

// A scrolling list of a collection. With a `rowHeight`, only the rows in view exist.
Scroller {
    id: root

    property alias model: cells.model
    property alias times: cells.times
    default property alias delegate: cells.delegate
    // 0 leaves each row its own height, and makes all of them.
    property alias rowHeight: cells.cellHeight
    property alias columns: cells.columns
    property alias spacing: cells.spacing
    readonly property alias count: cells.count
    // What an empty list shows.
    property alias emptySprite: empty.sprite
    property alias emptyTitle: empty.title
    property alias emptyText: empty.text

    function scrollToRow(index) { scrollTo(cells.topOf(index)) }

    implicitHeight: empty.visible ? empty.implicitHeight + 2 * Theme.gapLarge : contentHeight
    contentHeight: cells.implicitHeight

    PooledCells {
        id: cells
        parent: root.view.contentItem
        width: root.width
        spacing: 6
        viewTop: root.offset
        viewHeight: root.height
        onShifted: fromIndex => {
            // Rows of their own height are placed later, and all of them count.
            settlingGuard.y = root.rowHeight > 0 ? topOf(fromIndex) : 0
            settling.restart()
        }
    }

    // A row that has just taken another's place is not what the player aimed at: a press on it that comes a moment
    // after the rows moved does nothing. The rows above it keep their taps.
    Timer {
        id: settling
        interval: 600
    }

    MouseArea {
        id: settlingGuard
        objectName: "settling"
        parent: root.view.contentItem
        z: 1
        width: cells.width
        height: Math.max(0, cells.implicitHeight - y)
        enabled: settling.running
        visible: enabled
    }

    EmptyState {
        id: empty
        objectName: "empty"
        anchors.centerIn: parent
        width: Math.min(root.width - 2 * Theme.gap, 320)
        visible: cells.count === 0 && (title !== "" || text !== "")
    }
}
