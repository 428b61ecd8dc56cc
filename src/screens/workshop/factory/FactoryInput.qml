import QtQuick
import Wrenfall

// One input of a factory, ringed by its supplier's cycle. A tap hurries that supplier.
Pressable {
    id: root

    property string name
    property string icon
    property string background
    property real amount
    property real progress
    property bool missing
    property alias flash: amountColor.flash
    property alias showsFinger: finger.visible
    // What a tap would do.
    property string effect

    implicitWidth: 40
    implicitHeight: ring.height + label.height
    accessibleName: Loca.format("FactorySpeedUpSupplier", Loca.phraseOrText(name))
    tooltip: "<b>" + Loca.phraseOrText(name) + "</b><br>" + effect
    z: showsFinger ? 1 : 0

    FailColorSetter {
        id: amountColor
        value: root.missing
        okColor: Theme.ink
    }

    ProgressRing {
        id: ring
        width: root.width
        height: width
        scale: root.down ? 0.92 : 1
        thickness: 3
        value: root.progress
        color: root.missing ? Theme.red : Theme.green

        Picture {
            anchors.centerIn: parent
            sprite: root.background
            size: ring.width - 2 * ring.thickness
        }

        Picture {
            anchors.centerIn: parent
            sprite: root.icon
            size: 26
        }
    }

    Figure {
        id: label
        y: ring.height
        width: root.width
        text: Loca.grouped(Math.max(root.amount, 0))
        size: Theme.bodySize - 1
        color: amountColor.color
        centered: true
    }

    TapHint {
        id: finger
        x: root.width - 8
        y: 26
        size: 24
    }
}
