import QtQuick
import Wrenfall

// One reward of the board: its picture, its amount, and its cool-down while that runs.
Pressable {
    id: root

    required property FriendRewardContext context
    required property int index

    readonly property bool isInWindow: Qt.colorEqual(context.IconColor, "white")
    readonly property bool coolsDown: context.TimerContext.Time !== ""

    objectName: "cell" + index
    accessibleName: context.Name !== "" ? context.Name : "cell" + index
    onClicked: context.OnTooltip()

    Box {
        anchors.fill: parent
        anchors.margins: 1
        color: root.isInWindow ? Theme.card : Theme.inset
        borderWidth: 1
        borderColor: Theme.hairline
    }

    // A reward whose kind cools down still says what it gives; the time stands above it. A time such as "19h59min"
    // is wider than a small cell: it gets smaller instead of spilling over.
    Caption {
        objectName: "coolDown"
        y: 1
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2
        visible: root.coolsDown
        centered: true
        shrinks: true
        minimumPixelSize: 7
        size: Theme.captionSize - 2
        color: Theme.inkFaint
        text: root.context.TimerContext.Time
    }

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.coolsDown ? 0 : -4
        size: root.coolsDown ? 22 : 26
        sprite: root.context.Icon
        greyed: !root.isInWindow || root.coolsDown
    }

    Caption {
        objectName: "caption"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2
        visible: text !== ""
        centered: true
        shrinks: true
        minimumPixelSize: 7
        size: Theme.captionSize - 1
        color: root.isInWindow && !root.coolsDown ? Theme.gain : Theme.inkFaint
        text: root.context.Name
    }

    Tooltip {
        text: root.context.Tooltip
        pinned: root.context.ShowTooltip
    }
}
