import QtQuick
import Wrenfall

// Sends each new value up from where it stands. One floats at a time, and of those that wait only the last.
Item {
    id: root

    property string value
    property real duration: 0.5
    property TextPool pool: Overlay.textPool as TextPool

    property string nextString
    property FloatingText currentTarget

    onValueChanged: {
        if (value !== "" && visible)
            nextString = value
    }

    FrameAnimation {
        running: root.nextString !== "" && !root.currentTarget
        onTriggered: {
            const instance = root.pool?.popInstance()
            if (instance) {
                instance.rise(root.nextString, root.mapToItem(root.pool, 0, 0), root.duration)
                root.nextString = ""
                root.currentTarget = instance
            }
        }
    }

    Connections {
        target: root.currentTarget

        function onLanded() { root.currentTarget = null }
    }
}
