import QtQuick
import Wrenfall

// Makes its popup, with the `context`, while `open` holds.
ContextHolder {
    property bool open: false

    anchors.fill: parent
    active: open
}
