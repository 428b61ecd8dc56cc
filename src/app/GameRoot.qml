pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// Everything that the window shows, back to front.
Item {
    id: root

    required property DrelMain context

    anchors.fill: parent

    ContextHolder {
        anchors.fill: parent
        context: root.context.Ingame

        IngameScreen { main: root.context }
    }

    ContextHolder {
        anchors.fill: parent
        context: root.context.LoadingContext

        LoadingScreen {}
    }

    PopupLayer {
        manager: root.context.PopupManager
    }

    AdLayer {
        context: root.context.Shop
    }

    OverlayLayer {}
}
