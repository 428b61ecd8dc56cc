pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// The running game, back to front.
Rectangle {
    id: root

    required property Ingame context
    required property DrelMain main

    objectName: "ingame"
    color: Theme.board

    ContextHolder {
        anchors.fill: parent
        anchors.topMargin: topBar.height
        anchors.bottomMargin: bottomBar.height
        context: root.context.GameViewContext

        WorkshopPage {
            ingame: root.context
            coveredBottom: (bottomBar.item as BottomBar)?.overhang ?? 0
            wrenSpeaks: (bottomBar.item as BottomBar)?.speaking ?? false
        }
    }

    TabPages {
        anchors.fill: parent
        anchors.topMargin: topBar.height
        anchors.bottomMargin: bottomBar.height
        context: root.context
    }

    ContextHolder {
        id: topBar

        width: root.width
        context: root.context.GameViewContext

        TopBar {
            ingame: root.context
            onMenuRequested: menu.open = true
        }
    }

    ContextHolder {
        id: bottomBar

        anchors.bottom: parent.bottom
        width: root.width
        context: root.context.GameViewContext

        BottomBar { ingame: root.context }
    }

    ContextHolder {
        anchors.fill: parent
        context: root.context.GameViewContext

        WorkshopPopups {
            ingame: root.context
            topBarHeight: topBar.height
            bottomBarHeight: bottomBar.height
        }
    }

    PopupHolder {
        id: menu

        context: root.context.GameViewContext

        MainMenu {
            ingame: root.context
            onCloseRequested: menu.open = false
        }
    }

    ContextHolder {
        anchors.fill: parent
        context: root.context.MetaContext

        MetaPopups { ingame: root.context }
    }

    ContextHolder {
        anchors.fill: parent
        context: root.context.MetaContext

        SavePopups { main: root.main }
    }

    ContextHolder {
        anchors.fill: parent
        context: root.context.MetaContext

        MetaMessages {}
    }

    // Tooltips open only while the player has them on.
    Binding {
        target: Overlay
        property: "tooltips"
        value: root.context.MetaContext?.OptionsContext?.Tooltips ?? true
    }
}
