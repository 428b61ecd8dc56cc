pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The three passes side by side, with the terms that each gives the event workshop, row by row.
RowLayout {
    id: root

    required property EventOverlayContext context
    // Of each row of terms, in the names and in every pass.
    readonly property real rowHeight: 18
    readonly property real headHeight: 28

    spacing: Theme.gap

    // The names of the rows, level with the values of each pass.
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        // Level with the rows of the cards, below their padding and their names.
        Layout.topMargin: Theme.gap + root.headHeight + 2
        spacing: 2

        ArrayRepeater {
            model: root.context.JoinOfferAttributes

            Caption {
                required property string modelData

                Layout.preferredHeight: root.rowHeight
                phrase: modelData
                color: Theme.inkSoft
            }
        }
    }

    EventPassColumn {
        objectName: "freePass"
        Layout.fillWidth: true
        rowHeight: root.rowHeight
        headHeight: root.headHeight
        context: root.context.NoStartBundle
        free: true
        onJoinRequested: root.context.JoinEvent()
    }

    EventPassColumn {
        objectName: "smallPass"
        Layout.fillWidth: true
        rowHeight: root.rowHeight
        headHeight: root.headHeight
        context: root.context.SmallStartBundle
    }

    EventPassColumn {
        objectName: "largePass"
        Layout.fillWidth: true
        rowHeight: root.rowHeight
        headHeight: root.headHeight
        context: root.context.LargeStartBundle
    }
}
