import QtQuick
import QtQuick.Layouts
import Wrenfall

// An amount on the HUD, with small print below when there is a caption. Its children follow at the right.
Box {
    id: root

    property string icon
    property string text
    property string caption
    default property alias trailing: row.data
    // Where flying icons land.
    readonly property alias iconItem: picture

    implicitWidth: row.implicitWidth + 2 * row.x
    implicitHeight: caption !== "" ? Theme.touch : 30
    radius: height / 2
    color: Theme.hudWell

    RowLayout {
        id: row
        x: root.caption !== "" ? Theme.gap : 6
        width: root.width - 2 * x
        height: root.height
        spacing: Theme.gap

        Picture {
            id: picture
            sprite: root.icon
            size: root.caption !== "" ? 28 : 22
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.rightMargin: Theme.gapSmall
            // The two lines' boxes meet and do not overlap: the caption's words stay clear of the amount's at every
            // scale of the window.
            spacing: 0

            Figure {
                objectName: "amount"
                Layout.fillWidth: true
                text: root.text
                size: root.caption !== "" ? Theme.headingSize - 1 : Theme.figureSize
                color: Theme.inkLight
            }

            Caption {
                objectName: "caption"
                Layout.fillWidth: true
                visible: text !== ""
                text: root.caption
                color: Theme.inkGold
            }
        }
    }
}
