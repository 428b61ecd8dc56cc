import QtQuick
import QtQuick.Layouts
import Wrenfall

// The usual row: a medallion, a name over small print, and its children at the right.
Card {
    id: root

    property string icon
    property string title
    property string caption
    property bool greyed: false
    // A long name takes a second line instead of being cut short.
    property bool titleWraps: false
    // Below the small print, such as a bar.
    property alias details: texts.data
    default property alias trailing: row.data

    content: RowLayout {
        id: row
        anchors.fill: parent
        spacing: Theme.gap

        Medallion {
            visible: root.icon !== ""
            size: 44
            sprite: root.icon
            greyed: root.greyed
        }

        ColumnLayout {
            id: texts
            spacing: 0

            SubHeading {
                objectName: "title"
                Layout.fillWidth: true
                text: root.title
                color: root.greyed ? Theme.inkSoft : Theme.ink
                wraps: root.titleWraps
                // A name that may wrap takes the room that is left, not the room of its one long line: else the
                // row and its name would measure each other without end.
                Layout.preferredWidth: root.titleWraps ? 0 : -1
                maximumLineCount: 3
            }

            Caption {
                objectName: "caption"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.caption
                wraps: true
                maximumLineCount: 2
            }
        }
    }
}
