import QtQuick
import Wrenfall

// One reward of the board: its picture, its amount, and its cool-down while that runs.
Pressable {
    id: root

    required property FriendRewardContext context
    required property int index

    readonly property bool isInWindow: Qt.colorEqual(context.IconColor, "white")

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

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        size: 26
        sprite: root.context.Icon
        greyed: !root.isInWindow || root.context.TimerContext.Time !== ""
    }

    Caption {
        objectName: "caption"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        // A cool-down such as "19h59min" is wider than a small cell: it gets smaller instead of spilling over.
        width: parent.width - 2
        visible: text !== ""
        centered: true
        shrinks: true
        minimumPixelSize: 7
        size: Theme.captionSize - 1
        color: root.isInWindow ? Theme.gain : Theme.inkFaint
        text: root.context.TimerContext.Time !== "" ? root.context.TimerContext.Time : root.context.Name
    }

    Tooltip {
        text: root.context.Tooltip
        pinned: root.context.ShowTooltip
    }
}
