import QtQuick
import Wrenfall

// While `value` holds, no press, hover or wheel reaches what lies behind it.
MouseArea {
    property bool value: true

    visible: value
    acceptedButtons: Qt.AllButtons
    hoverEnabled: Pointer.moving || containsMouse
    cursorShape: Qt.ArrowCursor
    onWheel: wheel => wheel.accepted = true
}
