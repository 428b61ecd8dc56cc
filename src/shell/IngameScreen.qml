import QtQuick
import Wrenfall

// The running game, back to front.
Rectangle {
    id: root

    required property Ingame context

    objectName: "ingame"
    color: Theme.board

    ContextHolder {
        anchors.fill: parent
        context: root.context.GameViewContext

        Board {}
    }

    ContextHolder {
        anchors.fill: parent
        context: root.context.MetaContext

        MetaMessages {}
    }
}
