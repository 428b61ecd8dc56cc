pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// A roll on a friend's window: the nine cells in the middle, the wheel over them, and what it stopped on.
Item {
    id: root

    required property RewardAnimContext context

    readonly property real cellWidth: context.RewardX
    readonly property real cellHeight: context.RewardY

    objectName: "roll"

    FriendRewardAnimation {
        id: wheel

        context: root.context
        startSequence: 1
        startBlinkSpeed: 0.25
        endBlinkSpeed: 1
        blinksInEndPhase: 3
    }

    // Darker than a popup's: the cells fly over the friend's own words, which must not read through between them.
    Rectangle {
        objectName: "cover"
        anchors.fill: parent
        color: Qt.alpha(Theme.backdrop, 0.92)
    }

    ImageRaycastTargetSetter {
        anchors.fill: parent
    }

    Item {
        id: cells

        // Comes up from the details' board, at the lower right, to above the result.
        x: (root.width - width) / 2 + (1 - wheel.FlyOut) * root.width / 4
        y: root.height * 0.4 - height / 2 + (1 - wheel.FlyOut) * root.height / 4
        width: 3 * root.cellWidth
        height: 3 * root.cellHeight
        scale: wheel.RewardsScale
        visible: wheel.ShowRewards

        Grid {
            columns: 3

            PooledRepeater {
                model: root.context.Rewards

                Item {
                    id: cell

                    required property FriendRewardContext context
                    required property int index

                    readonly property bool isWinner: index === wheel.WinnerSlot

                    objectName: "slot" + index
                    width: root.cellWidth
                    height: root.cellHeight

                    Box {
                        anchors.fill: parent
                        anchors.margins: 1
                        color: Theme.card
                        borderWidth: 1
                        borderColor: Theme.hairline
                    }

                    // Once the winner's copy has flown out, its cell is left as the others are, with no mark.
                    Box {
                        anchors.fill: parent
                        anchors.margins: 1
                        visible: !(cell.isWinner && wheel.ShowImage)
                        color: cell.isWinner ? Theme.green : Theme.gold
                        opacity: cell.isWinner ? 1 : cell.index === wheel.HighlightedSlot ? wheel.HighlightColor.r : 0
                    }

                    // As on the board: a cooling reward says what it gives, with its time above it.
                    Caption {
                        objectName: "coolDown"
                        y: 1
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 2
                        visible: cell.context.TimerContext.Time !== "" && !(cell.isWinner && wheel.ShowImage)
                        centered: true
                        shrinks: true
                        minimumPixelSize: 7
                        size: Theme.captionSize - 2
                        color: Theme.inkFaint
                        text: cell.context.TimerContext.Time
                    }

                    Picture {
                        anchors.centerIn: parent
                        anchors.verticalCenterOffset: -4
                        size: 26
                        visible: !(cell.isWinner && wheel.ShowImage)
                        sprite: cell.context.Icon
                        greyed: cell.context.TimerContext.Time !== ""
                    }

                    Caption {
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width - 2
                        visible: !(cell.isWinner && wheel.ShowImage)
                        centered: true
                        shrinks: true
                        minimumPixelSize: 7
                        size: Theme.captionSize - 1
                        text: cell.context.Name
                    }
                }
            }
        }
    }

    // The copy of the winning cell, which flies up to the middle and grows.
    Item {
        readonly property int slot: Math.max(wheel.WinnerSlot, 0)
        readonly property FriendRewardContext won: root.context.Rewards.ContextAt(slot) as FriendRewardContext

        // Where the winning cell stands in the grown grid.
        readonly property real startX: cells.x + ((slot % 3) - 1) * root.cellWidth * cells.scale + root.cellWidth
        readonly property real startY: cells.y + (Math.floor(slot / 3) - 1) * root.cellHeight * cells.scale
                                       + root.cellHeight

        x: startX + ((root.width - width) / 2 - startX) * wheel.ImageFlight
        y: startY + (root.height * 0.4 - height / 2 - startY) * wheel.ImageFlight
        width: root.cellWidth
        height: root.cellHeight
        scale: wheel.ImageScale
        visible: wheel.ShowImage && won !== null

        Box {
            anchors.fill: parent
            color: Theme.card
            borderWidth: 1
            borderColor: Theme.gold
        }

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            size: 26
            sprite: parent.won ? parent.won.Icon : ""
        }

        Caption {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            text: parent.won ? parent.won.Name : ""
        }
    }

    Panel {
        objectName: "result"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gapLarge
        width: 320
        visible: wheel.ShowResult
        title: Loca.phrase("FriendRewardWon")
        icon: "Sprites/Gift"

        ColumnLayout {
            width: parent.width
            spacing: Theme.gap

            RichLabel {
                objectName: "rewardText"
                Layout.fillWidth: true
                centered: true
                markup: root.context.RolledRewardText
            }

            Caption {
                objectName: "lasts"
                Layout.fillWidth: true
                visible: root.context.RolledRewardLasts !== ""
                centered: true
                text: Loca.format("FriendRewardLasts", root.context.RolledRewardLasts)
                wraps: true
            }

            GameButton {
                objectName: "collect"
                Layout.alignment: Qt.AlignHCenter
                kind: GameButton.Free
                phrase: "FriendRewardCollect"
                sound: "Reward"
                onClicked: {
                    wheel.OnResultClicked()
                    root.context.OnRemove()
                }
            }
        }
    }
}
