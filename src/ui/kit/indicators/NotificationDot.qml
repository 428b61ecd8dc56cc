import QtQuick
import Wrenfall

// Sits on its parent's upper right corner and says that something new waits there.
Box {
    id: root

    property int count: 0

    x: (parent?.width ?? 0) - width + 3
    y: -3
    width: count > 0 ? Math.max(height, label.implicitWidth + Theme.gap) : height
    height: count > 0 ? 18 : 12
    radius: height / 2
    color: Theme.red
    borderWidth: Theme.outline
    borderColor: Theme.card

    TransformScaleSetter {
        target: root
        value: root.visible ? 1 : 0
    }

    Behavior on scale { NumberAnimation { duration: Theme.ease; easing.type: Easing.OutBack } }

    Figure {
        id: label
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        visible: root.count > 0
        text: root.count > 99 ? "99+" : root.count
        size: Theme.captionSize
        color: Theme.inkLight
    }
}
