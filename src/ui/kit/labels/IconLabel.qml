import QtQuick
import Wrenfall

// A sprite and a bold text on one line, such as an amount with its currency. The text shrinks when room is short.
Item {
    id: root

    property alias sprite: icon.sprite
    property alias text: label.text
    property alias phrase: label.phrase
    property alias color: label.color
    property alias size: label.size
    property alias font: label.font
    // How small the text may get before it is cut short.
    property alias minimumSize: label.minimumPixelSize
    property alias iconColor: icon.color
    property alias greyed: icon.greyed
    property real iconSize: Math.round(size * 1.4)
    property real spacing: Theme.gapSmall
    property bool centered: false
    // Takes a second line where it is given the height for one.
    property bool wraps: false

    readonly property real iconRoom: sprite === "" ? 0 : iconSize + (text === "" ? 0 : spacing)

    implicitWidth: iconRoom + Math.ceil(label.implicitWidth)
    implicitHeight: Math.max(sprite === "" ? 0 : iconSize, Math.ceil(size * 1.2))

    Picture {
        id: icon
        x: root.centered ? Math.max(0, (root.width - root.iconRoom - label.contentWidth) / 2) : 0
        anchors.verticalCenter: parent.verticalCenter
        anchors.alignWhenCentered: false
        visible: sprite !== ""
        size: root.iconSize
    }

    Figure {
        id: label
        x: root.iconRoom
        width: root.width - root.iconRoom
        height: root.height
        centered: root.centered
        verticalAlignment: Text.AlignVCenter
        wrapMode: root.wraps ? Text.WordWrap : Text.NoWrap
        fontSizeMode: root.wraps ? Text.Fit : Text.HorizontalFit
        maximumLineCount: 2
    }
}
