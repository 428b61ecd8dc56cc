import QtQuick
import Wrenfall

// A short fact in a pill: a state, a time left, a small amount.
Box {
    id: root

    property alias phrase: label.phrase
    property alias text: label.text
    property alias icon: label.sprite
    property alias textColor: label.color
    property alias size: label.size

    implicitWidth: Math.max(label.implicitWidth + 2 * Theme.gap, implicitHeight)
    implicitHeight: size + 9
    radius: height / 2
    color: Theme.inset

    IconLabel {
        id: label
        anchors.fill: parent
        anchors.margins: 2
        centered: true
        size: Theme.captionSize
        color: Theme.inkOn(root.color)
    }
}
