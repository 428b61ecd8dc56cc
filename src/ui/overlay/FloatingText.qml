import QtQuick
import Wrenfall

// A text that rises for a moment. `TextPool` owns these.
Figure {
    id: root

    readonly property real yMove: 30

    signal landed

    // From a point of its parent.
    function rise(shown, from, seconds) {
        text = shown
        x = from.x - width / 2
        y = from.y - height / 2
        flight.to = y - yMove
        flight.duration = seconds * 1000
        flight.restart()
    }

    objectName: "floatingText"
    visible: flight.running
    size: Theme.subHeadingSize
    color: Theme.inkLight
    style: Text.Outline
    styleColor: Theme.ink

    NumberAnimation {
        id: flight
        target: root
        property: "y"
        easing.type: Easing.InCubic
        onFinished: root.landed()
    }
}
