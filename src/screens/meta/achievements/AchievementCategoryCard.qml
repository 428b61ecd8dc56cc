pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// One achievement in the overview: its icon in the colour of the rank reached, and what the next rank needs.
PressableCard {
    id: root

    required property AchievementCategoryEntry context

    readonly property AchievementEntry entry: context.SelectedEntry
    // A rank still ahead reads as the step from the one below it.
    readonly property bool showsStep: entry !== null && entry.Locked && entry.AchievementRank > 1
    // The texts' column, reckoned from the card's own width: what the column holds must not change the room it gets.
    readonly property real textWidth: Math.max(0, width - 2 * padding - medallion.size - row.spacing)

    objectName: context.Category
    accessibleName: Loca.phrase(context.Category)
    onClicked: context.OnOpenSubAchievements()

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: Theme.gap

        Medallion {
            id: medallion

            Layout.alignment: Qt.AlignTop
            size: 44
            outlined: true
            sprite: root.entry ? root.entry.AchievementIcon : ""
            color: root.entry && !root.entry.Locked ? root.entry.IconBackgroundColor : Theme.inset
            greyed: !root.entry || root.entry.Locked
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: root.textWidth
            Layout.fillHeight: true
            spacing: 2

            SubHeading {
                Layout.fillWidth: true
                visible: !step.visible
                text: root.entry ? root.entry.AchievementName : Loca.phrase(root.context.Category)
                shrinks: true
            }

            // Only where it fits on one line: the plain name says enough otherwise.
            RichLabel {
                id: step

                readonly property real fullWidth: measure.advanceWidth * Theme.figureSize / measure.font.pixelSize

                objectName: "toNext"
                Layout.fillWidth: true
                visible: root.showsStep && fullWidth * Theme.captionSize / Theme.figureSize <= root.textWidth
                markup: root.showsStep ? root.entry.AchievementNameToNext : ""
                size: Math.max(Theme.captionSize, Math.min(Theme.figureSize, Math.floor(Theme.figureSize * root.textWidth
                                                                                         / Math.max(1, fullWidth))))
                wraps: false
                font.weight: Font.Bold

                TextMetrics {
                    id: measure
                    font.family: step.font.family
                    font.weight: Font.Bold
                    font.pixelSize: Theme.figureSize
                    // The arrow is drawn about as wide as two letters.
                    text: step.plainText + "MM"
                }
            }

            Caption {
                objectName: "requirement"
                Layout.fillWidth: true
                visible: root.entry !== null
                text: root.entry ? root.entry.Requirement : ""
                color: Theme.inkSoft
                // A set's goal names the set, and that takes a second line on a narrow card.
                wraps: true
                maximumLineCount: 2
                lineHeight: 0.9
            }

            RichLabel {
                Layout.fillWidth: true
                visible: root.entry !== null
                markup: !root.entry ? "" : root.entry.Locked && root.entry.EffectString !== "" ? root.entry.PrevEffectString
                                                                                             : root.entry.Advantage
                size: Theme.captionSize
            }
        }
    }
}
