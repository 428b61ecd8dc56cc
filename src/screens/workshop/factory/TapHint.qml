import QtQuick
import Wrenfall

// A hand that taps on the spot where it is put.
Item {
    id: root

    property real size: 36
    property real lift

    Picture {
        x: -root.size * 0.4 + root.lift / 2
        y: root.lift
        sprite: "Sprites/Hand"
        size: root.size
    }

    SequentialAnimation on lift {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { to: root.size / 6; duration: 450; easing.type: Easing.OutQuad }
        NumberAnimation { to: 0; duration: 200; easing.type: Easing.InQuad }
    }
}
