import QtQuick
import QtQuick.Layouts
import Wrenfall

// A bundle for sale: its name, its worth, its items and its price.
Card {
    id: root

    required property BundleContext context
    property alias itemSize: contents.itemSize
    // Why it cannot be bought now.
    property alias reason: buy.reason

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        SubHeading {
            Layout.fillWidth: true
            keyOrText: root.context.BundleLocaKey
            centered: true
            shrinks: true
        }

        BundleValue {
            Layout.alignment: Qt.AlignHCenter
            context: root.context
        }

        Spacer {}

        BundleContents {
            id: contents
            Layout.fillWidth: true
            context: root.context
        }

        Spacer {}

        PurchaseButton {
            id: buy
            Layout.fillWidth: true
            context: root.context
        }
    }
}
