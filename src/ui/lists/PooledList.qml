pragma ComponentBehavior: Bound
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
    property string emptySprite
    property string emptyTitle
    property string emptyText
    // The part of it that a scroll area around it shows, in its own units from its top edge: rows outside it are not
    // made. The whole list by default.
    property real shownTop: 0
    property real shownHeight: Infinity

    function scrollToRow(index) { scrollTo(cells.topOf(index)) }

    implicitHeight: empty.visible ? empty.implicitHeight + 2 * Theme.gapLarge : contentHeight
    contentHeight: cells.implicitHeight

    PooledCells {
        id: cells
        parent: root.view.contentItem
        width: root.width
        spacing: 6
        viewTop: root.offset + Math.min(Math.max(0, root.shownTop), root.height)
        viewHeight: Math.max(0, Math.min(root.height, root.shownTop + root.shownHeight) - Math.max(0, root.shownTop))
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

    // Made only for an empty list.
    LazyItem {
        id: empty
        objectName: "empty"
        anchors.centerIn: parent
        width: Math.min(root.width - 2 * Theme.gap, 320)
        active: cells.count === 0 && (root.emptyTitle !== "" || root.emptyText !== "")
        visible: active

        EmptyState {
            sprite: root.emptySprite
            title: root.emptyTitle
            text: root.emptyText
        }
    }
}
