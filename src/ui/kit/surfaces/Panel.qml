import QtQuick
import QtQuick.Layouts
import Wrenfall

// Parchment with an ink outline, and a header when it has a title. Nothing behind it takes input.
Surface {
    id: root

    property string title
    property string icon
    // Small print at the header's right.
    property string note
    // Controls at the header's right.
    property alias actions: actionRow.data
    property real headerHeight: title !== "" ? Theme.touch : 0
    // For a panel that stands still over moving things and never fades. Its middle is filled once more, square and
    // solid, which tells the software renderer that nothing behind it shows: a pan then redraws only the board around
    // it, not the panel and what lies under it. A fading panel would show the second fill, so it is off by default.
    property bool solid: false

    radius: Theme.radiusLarge
    borderWidth: Theme.outline
    padding: Theme.padding
    topPadding: headerHeight + padding

    background: [
        Box {
            parent: root
            z: -1
            y: 2
            width: root.width
            height: root.height
            radius: root.radius
            color: Theme.shade
        },
        Rectangle {
            anchors.fill: parent
            anchors.margins: root.radius
            visible: root.solid && root.color.a === 1
            color: root.color
        },
        ImageRaycastTargetSetter {
            anchors.fill: parent
        },
        Item {
            x: 1
            y: 1
            width: root.width - 2
            height: root.headerHeight
            visible: root.headerHeight > 0

            Box {
                anchors.fill: parent
                radius: root.radius - 1
                color: Theme.inset
            }

            Box {
                anchors.fill: parent
                anchors.topMargin: root.radius
                radius: 0
                color: Theme.inset
            }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Math.max(Theme.padding, root.padding) - 1
                anchors.rightMargin: Theme.gapSmall
                spacing: Theme.gap

                Picture {
                    visible: root.icon !== ""
                    sprite: root.icon
                    size: 28
                }

                Heading {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: root.title
                }

                Caption {
                    visible: text !== ""
                    text: root.note
                    font.weight: Font.DemiBold
                }

                RowLayout {
                    id: actionRow
                    Layout.fillWidth: false
                    spacing: Theme.gapSmall
                }
            }
        },
        // Once more over the header, whose edge may round to another pixel than the outline's.
        Box {
            anchors.fill: parent
            visible: root.headerHeight > 0
            radius: root.radius
            color: Theme.clear
            borderWidth: root.borderWidth
            borderColor: root.borderColor
        }
    ]
}
