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
    }
}
