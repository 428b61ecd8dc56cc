import QtQuick
import Wrenfall

// Scrolls its one child when that is too large. The child takes `width: parent.width`, or the height when horizontal.
Scroller {
    id: root

    default property alias content: body.data
    readonly property Item child: body.children.length > 0 ? body.children[0] : null

    implicitWidth: child?.implicitWidth ?? 0
    implicitHeight: child?.implicitHeight ?? 0
    contentWidth: horizontal && child ? child.width : width
    contentHeight: !horizontal && child ? child.height : height

    Item {
        id: body
        parent: root.view.contentItem
        width: root.width
        height: root.height
    }
}
