pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The events tab while there is no event workshop to show: nothing planned, the announcement, the way in, the review.
Rectangle {
    id: root

    required property EventOverlayContext context
    required property Ingame ingame

    readonly property PopupContext popups: ingame.GameViewContext.PopupContext

    objectName: "eventTab"
    color: context.BackgroundColor

    ImageRaycastTargetSetter { anchors.fill: parent }

    Panel {
        objectName: root.context.ShowReady ? "eventReady" : root.context.ShowPreview ? "eventPreview"
                    : root.context.ShowReview ? "eventReview" : "noEvent"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.gapLarge, root.context.ShowReady ? 760 : 520)
        height: Math.min(parent.height - 2 * Theme.gapLarge, implicitHeight)
        title: Loca.phraseOrText(root.context.EventName)
        icon: root.context.ShowNoEvent ? "Sprites/Calendar" : "Sprites/Event"
        note: root.context.ShowNoEvent || root.context.ShowReview ? ""
              : Loca.format(root.context.ShowPreview ? "EventStartsIn" : "EventEndsIn", root.context.RemainingTime)
        actions: [
            GameButton {
                objectName: "trophies"
                kind: GameButton.Quiet
                compact: true
                icon: "Sprites/Trophy"
                phrase: "EventTrophies"
                onClicked: root.popups.OnOpenTrophies()
            },
            GameButton {
                objectName: "goals"
                // Medals left behind are claimed from there too.
                visible: !root.context.ShowNoEvent || root.context.EventGoals.RewardReadyToClaim
                kind: GameButton.Quiet
                compact: true
                icon: "Sprites/Star"
                phrase: "EventGoals"
                onClicked: root.context.EventGoals.OnOpenDetails()
            }
        ]

        ScrollArea {
            anchors.fill: parent

            ColumnLayout {
                width: parent.width
                spacing: Theme.gap

                EmptyState {
                    objectName: "nothingPlanned"
                    Layout.fillWidth: true
                    visible: root.context.ShowNoEvent
                    sprite: "Sprites/Calendar"
                    text: root.context.EventDescription
                }

                Paragraph {
                    visible: root.context.ShowPreview || root.context.ShowReview
                    text: root.context.EventDescription
                }

                // The event's own rules, before the player joins.
                Flow {
                    objectName: "rules"
                    Layout.fillWidth: true
                    visible: root.context.ShowPreview || root.context.ShowReady
                    spacing: Theme.gap

                    Chip {
                        objectName: "levelCap"
                        visible: root.context.MaxEventLevel > 0
                        icon: "Sprites/Upgrade"
                        text: Loca.format("EventRuleLevelCap", root.context.MaxEventLevel)
                    }

                    Chip {
                        objectName: "resets"
                        icon: "Sprites/Star"
                        phrase: root.context.ResetsEnabled ? "EventRuleResets" : "EventRuleNoResets"
                    }

                    Chip {
                        objectName: "achievements"
                        icon: "Sprites/Trophy"
                        phrase: root.context.AchievementsEnabled ? "EventRuleAchievements" : "EventRuleNoAchievements"
                    }
                }

                EventMedalStrip {
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.context.ShowPreview || root.context.ShowReview
                    goals: root.context.EventGoals
                    medalsWon: root.context.ShowReview ? root.context.MedalsWon : -1
                }

                Caption {
                    Layout.fillWidth: true
                    visible: root.context.ShowReview
                    text: Loca.format("EventMedalsWon", root.context.MedalsWon)
                    centered: true
                }

                Paragraph {
                    visible: root.context.ShowPreview || root.context.ShowReview
                    color: Theme.inkSoft
                    centered: true
                    text: Loca.phrase(root.context.ShowPreview ? "EventPreviewText" : "EventReviewText")
                }

                Caption {
                    Layout.fillWidth: true
                    visible: root.context.ShowReady
                    color: Theme.inkSoft
                    phrase: "EventReadyText"
                    wraps: true
                }

                EventPassTable {
                    Layout.fillWidth: true
                    visible: root.context.ShowReady
                    context: root.context
                }

                LinkButton {
                    objectName: "openApp"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.context.AppName !== "" && !root.context.ShowNoEvent
                    text: Loca.format("EventOpenApp", root.context.AppName)
                    onClicked: root.context.OpenStorePage()
                }
            }
        }
    }
}
