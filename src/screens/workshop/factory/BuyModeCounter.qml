import QtQuick
import QtQuick.Layouts
import Wrenfall

// A count with a minus and a plus, both of which can be held for more.
RowLayout {
    id: root

    required property MultiBuyContext decrease
    required property MultiBuyContext increase
    property int count
    property color countColor: Theme.ink
    property string icon
    property string caption
    // What the count means.
    property string explanation
    // There is such a thing as the most that it can be raised to.
    property bool hasMaximum: false
    // Why the count cannot be raised now: the plus then looks spent, and a tap says this beside what the view model
    // does about it.
    property string increaseReason

    Layout.fillHeight: false
    spacing: Theme.gapSmall

    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touchSmall

        Picture {
            id: picture
            anchors.verticalCenter: parent.verticalCenter
            visible: parent.width >= 92
            sprite: root.icon
            size: 26
        }

        Column {
            x: picture.visible ? picture.width + Theme.gapSmall : 0
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            spacing: -2

            Figure {
                objectName: "count"
                width: parent.width
                text: Loca.grouped(root.count)
                color: root.countColor
            }

            Caption {
                width: parent.width
                text: root.caption
            }
        }

        Tooltip { text: root.explanation }
    }

    MultiBuyButton {
        objectName: "decrease"
        context: root.decrease
        accessibleName: Loca.phrase("KitDecrease")
        glyph: "Minus"
        compact: true
        enabled: root.count > 0
    }

    MultiBuyButton {
        objectName: "increase"
        context: root.increase
        accessibleName: Loca.phrase("KitIncrease")
        glyph: "Plus"
        compact: true
        offersMax: root.hasMaximum
        affordable: root.increaseReason === ""
        tooltip: root.increaseReason
        onClicked: {
            if (!affordable)
                explain()
        }
    }
}
