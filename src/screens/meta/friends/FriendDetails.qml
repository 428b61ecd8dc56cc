pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// One friend opened: the friendship, the ways to invest today, and the window of the board that an investment rolls on.
Panel {
    id: root

    required property FriendEntryContext context
    required property FriendsContext friends

    readonly property bool hasInvested: !context.CanInvest
    // While every kind of reward rests, a roll brings none: only the day's own investment still counts, for the
    // friendship, and nothing is offered to pay for.
    readonly property string nothingToRoll: context.CanRollReward ? ""
                                                                  : Loca.format("FriendNothingToRoll",
                                                                                friends.FirstRestEndsIn)

    objectName: "friendDetails"
    title: context.Name
    icon: context.Portrait
    actions: [
        IconButton {
            objectName: "rename"
            visible: root.context.CanChangeName
            glyph: "Edit"
            accessibleName: Loca.phrase("RenameFriend")
            onClicked: root.friends.OnEditName()
        },
        IconButton {
            objectName: "delete"
            visible: root.context.CanChangeName
            glyph: "Trash"
            accessibleName: Loca.phrase("DeleteFriend")
            onClicked: root.friends.OnDeleteFriend()
        },
        IconButton {
            objectName: "close"
            glyph: "Close"
            accessibleName: Loca.phrase("CloseFriend")
            onClicked: root.friends.CloseFriendDetails()
        }
    ]

    // The details stand beside the board on their own rather than inside a row layout: a layout inside another one,
    // holding a text that wraps, can stop placing what changes in it, and then drew the investing buttons over the
    // day while the board rolled.
    Item {
        anchors.fill: parent

        ColumnLayout {
            id: details

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: 230
            spacing: Theme.gap

            RowLayout {
                visible: root.friends.NameEditMode
                spacing: Theme.gap

                InputField {
                    objectName: "name"
                    Layout.fillWidth: true
                    label: Loca.phrase("FriendNewName")
                    placeholder: root.context.OriginalName
                    value: root.friends.EditedName
                    onEdited: text => root.friends.EditedName = text
                    onAccepted: root.friends.OnConfirmName()
                }

                GameButton {
                    objectName: "confirmName"
                    Layout.alignment: Qt.AlignBottom
                    compact: true
                    glyph: "Check"
                    accessibleName: Loca.phrase("FriendConfirmName")
                    onClicked: root.friends.OnConfirmName()
                }
            }

            RichLabel {
                objectName: "level"
                Layout.fillWidth: true
                markup: root.context.LevelAsText
            }

            Caption {
                Layout.fillWidth: true
                visible: root.context.OriginalName !== root.context.Name
                text: Loca.format("FriendOriginalName", root.context.OriginalName)
            }

            Label {
                objectName: "day"
                Layout.fillWidth: true
                text: Loca.format("FriendDayFormat", root.context.CurrentDay)
            }

            Paragraph {
                objectName: "status"
                Layout.preferredWidth: 1
                color: Theme.inkSoft
                text: root.hasInvested ? root.context.CantInvestText
                    : root.context.CanRollReward ? Loca.phrase("FriendInvestText")
                    : Loca.format("FriendInvestRollsNothing", root.friends.FirstRestEndsIn)
            }

            // The chip takes the width of its own text: the column, when the language changes under it, can keep the
            // width of the text before, which then ends in "…".
            Item {
                Layout.fillWidth: true
                implicitHeight: nextDay.implicitHeight
                visible: root.context.TimeRemaining !== ""

                Chip {
                    id: nextDay
                    objectName: "nextDay"
                    width: Math.min(implicitWidth, parent.width)
                    icon: "Sprites/Clock"
                    text: Loca.format("FriendNextDay", root.context.TimeRemaining)
                }
            }

            Spacer {
                vertical: true
            }

            Paragraph {
                objectName: "nothingToRoll"
                Layout.preferredWidth: 1
                visible: root.hasInvested && root.nothingToRoll !== ""
                color: Theme.inkSoft
                text: root.nothingToRoll
            }

            // Only one of these is offered at a time: the day's own investment, or the ways to pay for another.
            GameButton {
                objectName: "invest"
                Layout.fillWidth: true
                visible: !root.hasInvested
                kind: GameButton.Free
                phrase: "FriendInvest"
                // The day's investment costs nothing, which the button says where the others name their price.
                price: Loca.phrase("Free")
                onClicked: root.context.OnCollectReward()
            }

            GameButton {
                objectName: "favor"
                Layout.fillWidth: true
                visible: root.hasInvested && root.friends.FriendTokensVariant !== "Hide"
                kind: GameButton.Quiet
                icon: "Sprites/Heart"
                text: root.context.HasEnoughFriendTokens ? Loca.format("InvestWithFavor", root.friends.FriendTokens)
                                                         : Loca.phrase("EarnFavors")
                reason: root.context.HasEnoughFriendTokens ? root.nothingToRoll
                      : root.context.MissionAvailable ? "" : Loca.phrase("EarnFavorsLater")
                onClicked: root.context.OnUseFriendToken()
            }

            RowLayout {
                visible: root.hasInvested
                spacing: Theme.gap

                VideoButton {
                    objectName: "video"
                    Layout.fillWidth: true
                    visible: root.friends.VideoAvailable
                    provider: root.context.VideoReward
                    reason: root.nothingToRoll
                }

                GameButton {
                    objectName: "gems"
                    Layout.fillWidth: true
                    visible: root.friends.InvestWithGemsPrice >= 0
                    phrase: "FriendInvestAgain"
                    price: Loca.grouped(root.friends.InvestWithGemsPrice)
                    priceIcon: "Premium"
                    affordable: root.friends.HasGemsToInvest
                    reason: root.nothingToRoll
                    onClicked: root.context.InvestWithGems()
                }
            }
        }

        Divider {
            id: divider

            x: details.width + Theme.padding
            height: parent.height
            vertical: true
        }

        RewardRests {
            id: rests

            anchors.left: divider.right
            anchors.leftMargin: Theme.padding
            anchors.right: parent.right
            anchors.top: parent.top
            friends: root.friends
        }

        RewardBoard {
            anchors.left: divider.right
            anchors.leftMargin: Theme.padding
            anchors.right: parent.right
            anchors.top: rests.visible ? rests.bottom : parent.top
            anchors.topMargin: rests.visible ? Theme.gap : 0
            anchors.bottom: parent.bottom
            friends: root.friends
        }
    }
}
