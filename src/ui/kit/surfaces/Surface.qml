import QtQuick
import Wrenfall

// A box with padding around its content. It takes its implicit size from the first child, which should fill it.
Box {
    id: root

    property real padding: Theme.gap
    property real topPadding: padding
    default property alias content: body.data
    // What lies under the content, over the whole box.
    property alias background: under.data

    implicitWidth: (body.children.length > 0 ? body.children[0].implicitWidth : 0) + 2 * padding
    implicitHeight: (body.children.length > 0 ? body.children[0].implicitHeight : 0) + topPadding + padding

    Item {
        id: under
        anchors.fill: parent
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: root.padding
        anchors.topMargin: root.topPadding
    }
}
