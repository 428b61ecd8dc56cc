import QtQuick
import Wrenfall

// A flat button: one wash of colour over all that it covers shows its state.
Pressable {
    id: root

    property real radius: Theme.radius
    property color normalColor: Qt.alpha(pressedColor, 0)
    property color highlightedColor: Qt.alpha(pressedColor, pressedColor.a * 0.4)
    property color pressedColor: Theme.shade
    property color selectedColor: normalColor
    property color disabledColor: normalColor
    property bool selected: false

    Box {
        anchors.fill: parent
        visible: color.a > 0
        radius: root.radius
        color: !root.usable ? root.disabledColor
             : root.down ? root.pressedColor
             : root.selected ? root.selectedColor
             : root.hovered ? root.highlightedColor : root.normalColor

        Behavior on color {
            enabled: !root.down && root.visible

            ColorAnimation { duration: Theme.quick }
        }
    }
}
