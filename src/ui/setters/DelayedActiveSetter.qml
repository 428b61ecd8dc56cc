import QtQuick

// Shows its children only once it has itself been visible for `duration` seconds.
Item {
    id: root

    property real duration: 0.5
    default property alias content: target.data

    onVisibleChanged: countdown.isOver = false

    Timer {
        id: countdown

        property bool isOver: false

        running: root.visible && root.duration > 0 && !isOver
        interval: root.duration * 1000
        onTriggered: isOver = true
    }

    Item {
        id: target
        anchors.fill: parent
        visible: countdown.isOver || root.duration <= 0
    }
}
