import QtQuick
import Wrenfall

// The colour of a price: `failColor` while `value` holds, and a quarter second of flashing when `flash` is raised.
QtObject {
    id: root

    property bool value: false
    property bool flash: false
    property color okColor: Theme.inkLight
    property color failColor: Theme.loss

    // Of five steps, the second and fourth hold the fail colour; the others fade into it.
    property real step: 0
    readonly property color color: !sequence.running ? (value ? failColor : okColor)
                                 : Qt.tint(okColor, Qt.alpha(failColor, Math.min(1, step % 2)))

    readonly property NumberAnimation sequence: NumberAnimation {
        target: root
        property: "step"
        from: 0
        to: 5
        duration: 250
    }

    onValueChanged: sequence.stop()
    onFlashChanged: {
        if (flash) {
            sequence.restart()
            Sounds.play("Fail")
        }
    }
}
