pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The rewards of the marked window that were rolled lately, each with the time until its kind can be rolled again:
// said once here, where every tile of that kind on the board only carries a clock.
ColumnLayout {
    id: root

    required property FriendsContext friends

    objectName: "resting"
    visible: friends.RestingRewardTypes > 0
    spacing: Theme.gapSmall

    Caption {
        Layout.fillWidth: true
        wraps: true
        phrase: "FriendRewardsResting"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Theme.gapSmall

        // The window holds each kind once, so each resting kind is named by its own tile there.
        PooledRepeater {
            model: root.friends.FriendRewards

            Chip {
                required property FriendRewardContext context
                required property int index

                objectName: "rest" + index
                visible: context.IsInWindow && context.TimerContext.Time !== ""
                icon: context.Icon
                size: Theme.bodySize
                text: context.TimerContext.Time
            }
        }
    }
}
