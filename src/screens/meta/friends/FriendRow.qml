import QtQuick
import Wrenfall

// One friend, or one of the mentor, the VIP friend and the invite slot.
ListRow {
    id: row

    required property FriendEntryContext context
    required property FriendsContext friends
    required property int index

    objectName: context.IsInvite ? "invite" : context.IsVIPTeaser ? "vip" : "row" + index
    icon: context.Portrait
    title: context.Name
    caption: context.IsInvite ? (friends.InviteLink !== "" ? friends.InviteLink : Loca.phrase("InviteFriendText"))
                              : context.IsVIPTeaser ? Loca.phrase("VIPFriendTeaser")
                                                    : !context.CanInvest ? context.CantInvestText
                                                    // Open until the friend's day ends, which the clock counts down.
                                                    : context.TimeRemaining !== "" ? Loca.format("FriendReadyUntil", context.TimeRemaining)
                                                    : Loca.phrase("FriendReady")

    RichLabel {
        visible: !row.context.IsInvite && !row.context.IsVIPTeaser
        markup: row.context.LevelAsText
    }

    Chip {
        objectName: "nextDay"
        visible: row.context.TimeRemaining !== "" && !row.context.IsInvite && !row.context.CanInvest
        icon: "Sprites/Clock"
        text: row.context.TimeRemaining
    }

    IconButton {
        objectName: "copyLink"
        visible: row.context.IsInvite
        glyph: "Copy"
        accessibleName: Loca.phrase("CopyInviteLink")
        onClicked: row.context.CopyLinkToClipboard()
    }

    GameButton {
        objectName: "action"
        compact: true
        kind: row.context.CanInvest && !row.context.IsInvite ? GameButton.Free : GameButton.Quiet
        phrase: row.context.IsInvite ? "InviteFriends" : row.context.IsVIPTeaser ? "VIPFriendOpen" : "FriendOpen"
        reason: row.context.IsUsable ? "" : Loca.phrase("FriendListFull")
        onClicked: {
            if (row.context.IsInvite)
                row.context.InviteFriends()
            else if (row.context.IsVIPTeaser)
                row.context.OpenVIPFriend()
            else
                row.context.OpenInvestDetails()
        }
    }
}
