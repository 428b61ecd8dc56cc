import QtQuick
import Wrenfall

// Picks a value by dragging. It only reports: `value` stays bound to the view model.
Pressable {
    id: root

    property real from: 0
    property real to: 1
    property real stepSize: 0
    property real value: 0

    property bool dragging: false
    property real draggedValue: 0
    readonly property real shownValue: dragging ? draggedValue : value
    readonly property real share: to > from ? Math.max(0, Math.min(1, (shownValue - from) / (to - from))) : 0

    // At every step of a drag, and once at its end.
    signal moved(real value)
    signal released(real value)

    function dragTo(x) {
        const free = (x - knob.width / 2) / (width - knob.width) * (to - from)
        const next = Math.max(from, Math.min(to, from + (stepSize > 0 ? Math.round(free / stepSize) * stepSize : free)))
        const previous = shownValue
        draggedValue = next
        dragging = true
        if (next !== previous)
            moved(next)
    }

    implicitWidth: 160
    implicitHeight: 36
    keepsPointer: true
    opacity: usable ? 1 : 0.5
    Accessible.role: Accessible.Slider
    onPressStarted: dragTo(pointer.x)
    onPressMoved: position => dragTo(position.x)
    onPressCanceled: dragging = false
    onPressEnded: {
        if (dragging)
            released(draggedValue)
        dragging = false
    }

    ProgressBar {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        value: root.width > 0 ? (knob.x + knob.width / 2) / root.width : 0
    }

    Box {
        id: knob
        x: root.share * (root.width - width)
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: width / 2
        color: root.dragging ? Theme.goldLip : Theme.gold
        borderWidth: Theme.outline
    }
}
