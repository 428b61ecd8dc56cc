import QtQuick
import QtQuick.Layouts
import Wrenfall

// A hairline across a column, or down a row.
LayoutElementHeightSetter {
    id: root

    property bool vertical: false

    value: 1
    implicitWidth: 1
    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical

    Box {
        anchors.fill: parent
        radius: 0
        color: Theme.hairline
        // The software scene graph paints a solid item only over the whole pixels that it covers. Under a window scale
        // a hairline seldom starts on a pixel's edge, and a solid one would show only where something below it is
        // drawn anew; a line that lets a trace of its ground through is painted over every pixel it touches.
        opacity: 0.998
    }
}
