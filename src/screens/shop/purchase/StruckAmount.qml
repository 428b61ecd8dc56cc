import QtQuick
import Wrenfall

// A small tag with the figure that a sale has replaced.
Box {
    id: root

    property real amount

    implicitWidth: figure.implicitWidth + Theme.padding
    implicitHeight: 16
    radius: height / 2
    color: Theme.red

    Figure {
        id: figure
        anchors.centerIn: parent
        text: Loca.grouped(root.amount)
        size: Theme.captionSize
        color: Theme.inkLight
        font.strikeout: true
    }
}
