pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The dynasty at the left, its friends at the right, and a friend's details in their place. A roll lies over both.
Item {
    id: root

    required property MetaContext context

    readonly property FriendsContext friends: context.FriendsContext

    objectName: "dynasty"

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        DynastyCard {
            Layout.fillHeight: true
            Layout.preferredWidth: 230
            friends: root.friends
            rating: root.context.RatingContext
            meta: root.context
        }

        Panel {
            objectName: "friends"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: root.friends.SelectedFriend === null
            title: Loca.phrase("FriendsTitle")
            icon: "Sprites/Friend"
            note: Loca.format("FriendCountFormat", root.friends.FriendCount)

            PooledList {
                objectName: "list"
                anchors.fill: parent
                model: root.friends.Friends
                // Room for a name over two lines of small print, as a friend's open investment or the invite link takes.
                rowHeight: 66

                FriendRow {
                    friends: root.friends
                }
            }
        }

        ContextHolder {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: context !== null
            context: root.friends.SelectedFriend

            FriendDetails {
                id: details

                friends: root.friends
            }
        }
    }

    ContextHolder {
        anchors.fill: parent
        context: root.friends.CurrentRewardAnim

        RollPanel {}
    }
}
