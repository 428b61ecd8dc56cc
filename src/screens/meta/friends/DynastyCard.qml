import QtQuick
import QtQuick.Layouts
import Wrenfall

// The player's dynasty: portrait, name, rank and the way to the next one.
Panel {
    id: root

    required property FriendsContext friends
    required property RatingContext rating
    required property MetaContext meta

    objectName: "dynastyCard"
    title: Loca.phrase("DynastyTitle")
    icon: "Sprites/Crown"

    // Tight enough that the way to other players still fits below the rating at the smallest window: where the
    // texts need the room, the portrait gives way first.
    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        PressableCard {
            objectName: "portrait"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: height
            Layout.fillHeight: true
            Layout.minimumHeight: 48
            Layout.preferredHeight: 84
            Layout.maximumHeight: 84
            accessibleName: Loca.phrase("ChangePortrait")
            onClicked: root.friends.OnEditDynasty()

            Picture {
                anchors.fill: parent
                sprite: root.friends.Portrait !== "" ? root.friends.Portrait : "Character/01"
            }
        }

        SubHeading {
            objectName: "dynastyName"
            Layout.fillWidth: true
            centered: true
            text: root.friends.DynastyName
        }

        Label {
            objectName: "rank"
            Layout.fillWidth: true
            centered: true
            color: Theme.inkSoft
            text: Loca.format("DynastyRankFormat", root.friends.DynastyRank !== "" ? root.friends.DynastyRank : "I")
        }

        // The score that the rank comes from, and what it is made of.
        Label {
            objectName: "score"
            Layout.fillWidth: true
            centered: true
            text: Loca.format("DynastyScoreFormat", Loca.grouped(root.meta.DynastyScore))
            font.weight: Font.Bold
        }

        RowLayout {
            objectName: "scoreParts"
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gapLarge

            IconLabel {
                objectName: "fromLore"
                sprite: "Lore"
                text: Loca.grouped(root.meta.LoreScore)
                Accessible.name: Loca.format("DynastyScoreFromLore", Loca.grouped(root.meta.LoreScore))
            }

            IconLabel {
                objectName: "fromBlueprints"
                sprite: "Sprites/Blueprint"
                text: Loca.grouped(root.meta.BlueprintScore)
                Accessible.name: Loca.format("DynastyScoreFromBlueprints", Loca.grouped(root.meta.BlueprintScore))
            }

            IconLabel {
                objectName: "fromAchievements"
                sprite: "Sprites/Trophy"
                text: Loca.grouped(root.meta.AchievementScore)
                Accessible.name: Loca.format("DynastyScoreFromAchievements", Loca.grouped(root.meta.AchievementScore))
            }
        }

        // The figures beside the lore book and the others are parts of the score, not the lore held.
        Caption {
            objectName: "scorePartsCaption"
            Layout.fillWidth: true
            centered: true
            wraps: true
            color: Theme.inkSoft
            phrase: "DynastyScoreParts"
        }

        ProgressBar {
            objectName: "nextRank"
            Layout.fillWidth: true
            visible: root.friends.ScoreToNextRank > 0
            value: root.friends.ScoreToNextRankPercent
            fillColor: Theme.purple
            text: Loca.format("NextRankFormat", Loca.grouped(root.friends.ScoreToNextRank))
        }

        Caption {
            Layout.fillWidth: true
            visible: root.friends.ScoreToNextRank <= 0 && root.friends.DynastyRank !== ""
            centered: true
            phrase: "TopRankReached"
        }

        IconLabel {
            objectName: "favors"
            Layout.alignment: Qt.AlignHCenter
            visible: root.friends.FriendTokensVariant !== "Hide"
            sprite: "Sprites/Heart"
            text: Loca.format("FavorCountFormat", root.friends.FriendTokens)
        }

        Spacer {
            vertical: true
        }

        GameButton {
            objectName: "rate"
            Layout.fillWidth: true
            visible: root.rating.RatingAvailable
            icon: "Sprites/Star"
            phrase: "RatingOpen"
            onClicked: root.rating.OnOpenRatingPopup()
        }

        LinkButton {
            objectName: "discord"
            Layout.alignment: Qt.AlignHCenter
            phrase: "JoinDiscord"
            onClicked: root.friends.onJoinDiscord()
        }
    }
}
