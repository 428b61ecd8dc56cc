import QtQuick
import Wrenfall

// A box to tick, with its text at the right. A round one stands for one choice among several.
ToggleChangedCommand {
    id: root

    property alias phrase: label.phrase
    property alias text: label.text
    property bool round: false

    implicitWidth: text !== "" ? label.x + Math.ceil(label.implicitWidth) : Theme.touchSmall
    implicitHeight: Math.max(Theme.touchSmall, label.implicitHeight)
    accessibleName: text
    opacity: usable ? 1 : 0.5

    Box {
        id: box
        x: root.text !== "" ? 0 : (root.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: root.round ? width / 2 : 6
        color: root.checked ? Theme.green : root.down ? Theme.inset : Theme.paper
        borderWidth: Theme.outline
        borderColor: root.checked ? Theme.greenLip : Theme.inkFaint

        Picture {
            anchors.fill: parent
            anchors.margins: 4
            visible: root.checked
            sprite: "Glyphs/Check"
            color: Theme.inkLight
        }
    }

    Label {
        id: label
        x: box.width + Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - x
        wraps: true
    }
}
