import QtQuick
import Wrenfall

// One reward of the board: its picture, its amount, and its cool-down while that runs.
Pressable {
    id: root

    required property FriendRewardContext context
    required property int index

    readonly property bool isInWindow: context.IsInWindow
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

    Picture {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -4
        size: 26
        sprite: root.context.Icon
        greyed: !root.isInWindow || root.coolsDown
    }

    // A reward whose kind cools down still says what it gives, and carries a clock: its time is said once, above the
    // board, rather than over every tile of its kind.
    Picture {
        objectName: "coolDown"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 3
        visible: root.coolsDown
        size: 12
        sprite: "Sprites/Clock"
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
        text: root.coolsDown ? root.context.Tooltip + "<br>" + Loca.format("FriendRewardRestsFor", root.context.TimerContext.Time)
                             : root.context.Tooltip
        pinned: root.context.ShowTooltip
    }
}
