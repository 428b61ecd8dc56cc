import QtQuick
import Wrenfall

// A glyph or sprite without a plate, as in a header or on the HUD. Give it an `accessibleName`.
MultipleTargetsButton {
    id: root

    property string glyph
    property string icon
    property color color: Theme.ink
    property real iconSize: glyph !== "" ? 18 : 28

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Picture {
        anchors.centerIn: parent
        size: root.iconSize
        sprite: root.glyph !== "" ? "Glyphs/" + root.glyph : root.icon
        color: root.glyph !== "" ? root.color : Theme.clear
        opacity: root.usable ? 1 : 0.4
    }
}
