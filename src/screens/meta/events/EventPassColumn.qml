pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// One pass: its name, its terms in the rows of the table, what else it brings, and the way in.
Card {
    id: root

    required property EventStartBundle context
    // Joins without spending, through the overlay.
    property bool free: false
    property real rowHeight: 18
    property real headHeight: 28

    signal joinRequested()

    Layout.fillHeight: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        SubHeading {
            Layout.fillWidth: true
            Layout.preferredHeight: root.headHeight
            keyOrText: root.context.BundleLocaKey
            centered: true
            shrinks: true
        }

        ArrayRepeater {
            model: root.context.JoinOfferAttributes

            Label {
                required property string modelData
                required property int index

                objectName: "term" + index
                Layout.fillWidth: true
                Layout.preferredHeight: root.rowHeight
                text: modelData
                // The comparison is about the numbers: the better they are, the greener.
                color: root.free ? Theme.ink : Theme.gain
                centered: true
            }
        }

        Divider {}

        BundleContents {
            Layout.fillWidth: true
            visible: !root.free && count > 0
            context: root.context
            itemSize: 30
        }

        Spacer {
            vertical: true
            visible: !root.free
        }

        // The free pass brings nothing more, so its way in stands where the others list what they bring: on a
        // low screen it is then in sight without a scroll.
        GameButton {
            objectName: "join"
            Layout.fillWidth: true
            visible: root.free
            phrase: "EventJoinFree"
            onClicked: root.joinRequested()
        }

        Spacer {
            vertical: true
            visible: root.free
        }

        PurchaseButton {
            objectName: "buy"
            Layout.fillWidth: true
            visible: !root.free
            phrase: "EventJoin"
            context: root.context
        }
    }
}
