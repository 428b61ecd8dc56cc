pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// The whole board of rewards, with the selected friend's window outlined. Cells outside the window are greyed.
Item {
    id: root

    required property FriendsContext friends

    // As the view model places the window.
    readonly property real cellWidth: friends.RewardX
    readonly property real cellHeight: friends.RewardY
    readonly property int tiers: Math.ceil(friends.FriendRewards.Count / 9)
    readonly property real fit: Math.min(1, width / (9 * cellWidth), height / (Math.max(tiers, 1) * cellHeight))

    objectName: "board"

    EmptyState {
        anchors.centerIn: parent
        width: parent.width
        visible: root.friends.FriendRewards.Count === 0
        sprite: "Sprites/Gift"
        title: Loca.phrase("FriendBoardEmpty")
        text: Loca.phrase("FriendBoardEmptyText")
    }

    Item {
        id: board

        anchors.centerIn: parent
        width: 9 * root.cellWidth
        height: root.tiers * root.cellHeight
        scale: root.fit

        Grid {
            columns: 9

            PooledRepeater {
                model: root.friends.FriendRewards

                RewardCell {
                    width: root.cellWidth
                    height: root.cellHeight
                }
            }
        }

        // The window, which the board carries in y-up units from its bottom edge.
        Box {
            objectName: "window"
            x: root.friends.RewardsPos.x
            y: 6 * root.cellHeight - root.friends.RewardsPos.y
            width: 3 * root.cellWidth
            height: 3 * root.cellHeight
            color: Theme.clear
            borderWidth: 2
            borderColor: Theme.gold
        }
    }
}
