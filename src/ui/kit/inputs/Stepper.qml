import QtQuick
import QtQuick.Layouts
import Wrenfall

// Minus and plus around a figure. Holding a button repeats it.
RowLayout {
    id: root

    property string text
    property bool canDecrease: true
    property bool canIncrease: true
    // Why the plus cannot be used now: it looks spent, and a tap shows this as well as asking for more.
    property string increaseReason
    property bool repeats: true

    signal decreased
    signal increased

    Layout.fillWidth: false
    Layout.fillHeight: false
    spacing: Theme.gapSmall

    GameButton {
        objectName: "decrease"
        accessibleName: Loca.phrase("KitDecrease")
        glyph: "Minus"
        compact: true
        enabled: root.canDecrease
        repeats: root.repeats
        onClicked: root.decreased()
    }

    Figure {
        objectName: "value"
        Layout.fillWidth: true
        Layout.minimumWidth: Theme.touchSmall
        visible: text !== ""
        text: root.text
        centered: true
    }

    GameButton {
        objectName: "increase"
        accessibleName: Loca.phrase("KitIncrease")
        glyph: "Plus"
        compact: true
        enabled: root.canIncrease
        affordable: root.increaseReason === ""
        tooltip: root.increaseReason
        repeats: root.repeats
        onClicked: {
            root.increased()
            if (!affordable)
                explain()
        }
    }
}
