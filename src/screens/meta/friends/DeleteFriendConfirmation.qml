import QtQuick
import Wrenfall

// Asks before the selected friend is left for good.
ConfirmPopup {
    id: root

    required property FriendsContext context
    required property MetaContext meta

    objectName: "deleteFriend"
    title: Loca.phrase("DeleteFriendTitle")
    icon: "Sprites/Friend"
    text: Loca.format("DeleteFriendText", context.SelectedFriend ? context.SelectedFriend.Name : "")
    confirmText: Loca.phrase("DeleteFriend")
    kind: GameButton.Danger
    onConfirmed: context.OnDeleteFriendConfirm()
    onCloseRequested: meta.OnCloseAllPopups()
}
