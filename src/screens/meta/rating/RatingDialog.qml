pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// Asks for stars, then for a rating in the store or a word of feedback.
PopupFrame {
    id: root

    required property RatingContext context
    required property MetaContext meta

    objectName: "rating"
    title: Loca.phrase("RatingTitle")
    icon: "Sprites/Star"
    preferredWidth: 420
    onCloseRequested: meta.OnCloseAllPopups()

    Paragraph {
        centered: true
        phrase: root.context.ShowStars ? "RatingQuestion" : "RatingStoreText"
    }

    IconLabel {
        objectName: "reward"
        Layout.alignment: Qt.AlignHCenter
        visible: root.context.Reward > 0
        sprite: "Premium"
        text: Loca.format("RatingRewardFormat", root.context.Reward)
    }

    Row {
        objectName: "stars"
        Layout.alignment: Qt.AlignHCenter
        visible: root.context.ShowStars
        spacing: Theme.gap

        ArrayRepeater {
            model: [1, 2, 3, 4, 5]

            IconButton {
                required property int modelData

                objectName: "star" + modelData
                iconSize: 32
                glyph: "Star"
                color: modelData <= root.context.Stars ? Theme.gold : Theme.track
                accessibleName: Loca.format("RatingStarsFormat", modelData)
                onClicked: root.context.OnStars(String(modelData))
            }
        }
    }

    ColumnLayout {
        objectName: "feedback"
        Layout.fillWidth: true
        visible: root.context.ShowStoreRating || root.context.ShowFeedback
        spacing: Theme.gapSmall

        SectionLabel {
            phrase: "RatingFeedbackTitle"
        }

        DropDown {
            objectName: "choice"
            Layout.fillWidth: true
            options: [Loca.phrase("RatingFeedback1"), Loca.phrase("RatingFeedback2"), Loca.phrase("RatingFeedback3")]
            currentIndex: Math.max(root.context.Feedback - 1, 0)
            onChosen: index => root.context.OnFeedback(String(index + 1))
        }
    }

    buttons: [
        PopupButton {
            objectName: "decline"
            kind: GameButton.Quiet
            phrase: root.context.ShowNeverOption ? "RatingNever" : "RatingLater"
            onClicked: root.context.OnDecline()
        },
        PopupButton {
            objectName: "sendFeedback"
            visible: root.context.ShowStoreRating || root.context.ShowFeedback
            kind: GameButton.Quiet
            phrase: "RatingSendFeedback"
            onClicked: root.context.OnSendFeedback()
        },
        PopupButton {
            objectName: "confirm"
            visible: root.context.ShowStars
            phrase: "RatingConfirm"
            reason: root.context.Stars > 0 ? "" : Loca.phrase("RatingChooseStars")
            onClicked: root.context.OnConfirmStars()
        },
        PopupButton {
            objectName: "store"
            visible: root.context.ShowStoreRating
            phrase: "RatingToStore"
            onClicked: root.context.OnStoreRating()
        }
    ]
}
