import QtQuick
import Wrenfall

// Everything that the window shows, back to front.
Item {
    id: root

    required property LoadingContext context

    anchors.fill: parent

    ContextHolder {
        anchors.fill: parent
        context: root.context

        LoadingScreen {}
    }

    OverlayLayer {}
}
