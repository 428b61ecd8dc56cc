import QtQuick
import Wrenfall

// Underlined text for a side road, such as a forgotten password.
MultipleTargetsButton {
    id: root

    property alias phrase: label.phrase
    property alias text: label.text
    property color color: Theme.hud

    implicitWidth: Math.ceil(label.implicitWidth) + 2 * Theme.gap
    implicitHeight: Theme.touchSmall
    accessibleName: text
    Accessible.role: Accessible.Link

    Label {
        id: label
        anchors.centerIn: parent
        width: root.width - Theme.gap
        centered: true
        shrinks: true
        color: root.usable ? root.color : Theme.inkFaint
        font.weight: Font.DemiBold
        font.underline: true
    }
}
