import QtQuick
import QtQuick.Layouts
import Wrenfall

// How many of a trade work here, and the button that hires more.
RowLayout {
    id: root

    property string icon
    property string title
    property string caption
    property int amount
    property real price
    property alias context: button.context
    property alias affordable: button.affordable
    property alias flash: button.flash

    Layout.fillHeight: false
    spacing: Theme.gap

    Picture {
        Layout.leftMargin: Theme.gapSmall
        sprite: root.icon
        size: 36
    }

    ColumnLayout {
        spacing: 0

        Figure {
            objectName: "title"
            Layout.fillWidth: true
            text: root.title
        }

        Caption {
            objectName: "caption"
            Layout.fillWidth: true
            text: root.caption
            wraps: true
            maximumLineCount: 2
        }
    }

    MultiBuyButton {
        id: button
        objectName: "hire"
        Layout.preferredWidth: 96
        // Out over the board: below, the amounts would cover the side panel's own list.
        position: MultiBuyButton.ToRight
        text: Loca.format("HireAmount", root.amount)
        price: Loca.money(root.price)
        floatingText: "+" + root.amount
    }
}
