pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// The level-up's rewards side by side on their scale, and the window of 25 places that the roll lands in. A tap aims
// the window at a reward; its edges can be dragged.
Item {
    id: root

    required property MoveAlongContext context

    // Of the scale, which runs from 0 to 60.
    readonly property real unit: width / 60

    implicitHeight: bars.height + 2 * handleSize
    readonly property real handleSize: 18

    // The window's edge that the pointer holds, as a place on the scale.
    function placeAt(handle: Item, position: point): real {
        return Math.max(0, Math.min(60, handle.mapToItem(root, position.x, 0).x / unit))
    }

    component Handle: Pressable {
        id: handle

        property real place

        x: place * root.unit - width / 2
        y: bars.y + bars.height - 4
        width: Theme.touchSmall
        height: root.handleSize + 8
        keepsPointer: true
        sound: ""
        accessibleName: Loca.phrase("LevelUpScaleHandle")

        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: root.handleSize
            height: root.handleSize
            radius: width / 2
            color: Theme.gold
            borderWidth: Theme.outline
        }
    }

    Item {
        id: bars

        y: root.handleSize
        width: root.width
        height: 64

        PooledRepeater {
            model: root.context.Rewards

            Pressable {
                id: segment

                required property RewardEntry context

                objectName: "reward" + context.RewardType
                x: context.AnchorPos.x * bars.width
                width: Math.max((Math.min(context.AnchorPos.y, 1) - context.AnchorPos.x) * bars.width - 2, 2)
                height: bars.height
                accessibleName: context.TooltipText
                tooltip: context.TooltipText + ": " + (context.IsLocked ? Loca.phrase("LevelUpLocked")
                                                                       : Loca.format("LevelUpChance", Loca.percent(context.Chance)))
                onClicked: context.MaximizeChance()

                Box {
                    anchors.fill: parent
                    radius: 6
                    color: segment.context.Color
                    borderWidth: segment.context === root.context.TargetReward ? Theme.outline : 0
                }

                Picture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: Theme.gapSmall
                    visible: segment.width >= 20
                    size: Math.min(30, segment.width - 4)
                    sprite: segment.context.Icon
                    tint: segment.context.IconColor
                }

                Caption {
                    objectName: "chance"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 2
                    width: parent.width
                    visible: segment.width >= 28
                    centered: true
                    shrinks: true
                    color: Theme.inkLight
                    text: Loca.percent(segment.context.Chance)
                }
            }
        }
    }

    // Beyond the farthest place that the window can reach
    Box {
        objectName: "outOfReach"
        visible: root.context.CurrentMaxReward < 60
        x: Math.max(root.context.CurrentMaxReward, 0) * root.unit
        y: bars.y
        width: root.width - x
        height: bars.height
        radius: 6
        color: Theme.shade
    }

    // The start of the best window
    Box {
        objectName: "bestStart"
        x: root.context.OptimalMinReward * root.unit - width / 2
        y: bars.y + bars.height
        width: 2
        height: Theme.gapSmall
        color: Theme.gold
    }

    // The window that the last roll drew from
    Box {
        objectName: "lastWindow"
        visible: root.context.RewardCount > 0
        x: root.context.OldMinReward * root.unit
        y: bars.y - Theme.gap
        width: Math.max((root.context.OldMaxReward - root.context.OldMinReward) * root.unit, 2)
        height: 3
        radius: 1
        color: Theme.inkSoft
    }

    // Where the roll landed
    Box {
        objectName: "rolledMark"
        visible: root.context.CurrentReward >= 0
        x: Math.min(root.context.CurrentReward, 60) * root.unit - width / 2
        y: bars.y - Theme.gap
        width: 4
        height: bars.height + 2 * Theme.gap
        radius: 2
        color: Theme.ink
    }

    Box {
        objectName: "window"
        x: root.context.MinReward * root.unit - Theme.outline
        y: bars.y - Theme.gapSmall
        width: Math.max((root.context.MaxReward - root.context.MinReward) * root.unit, 4) + 2 * Theme.outline
        height: bars.height + 2 * Theme.gapSmall
        radius: 8
        color: Theme.clear
        borderWidth: 3
        borderColor: Theme.gold
    }

    Handle {
        id: windowStart
        objectName: "windowStart"
        place: root.context.UserMinReward
        onPressMoved: position => root.context.UserMinReward = root.placeAt(windowStart, position)
        onPressEnded: root.context.SetManualLeftTarget()
    }

    Handle {
        id: windowEnd
        objectName: "windowEnd"
        place: root.context.UserMaxReward
        onPressMoved: position => root.context.UserMaxReward = root.placeAt(windowEnd, position)
        onPressEnded: root.context.SetManualRightTarget()
    }
}
