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

    objectName: context.Category
    accessibleName: Loca.phrase(context.Category)
    onClicked: context.OnOpenSubAchievements()

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Medallion {
            Layout.alignment: Qt.AlignTop
            size: 44
            outlined: true
            sprite: root.entry ? root.entry.AchievementIcon : ""
            color: root.entry && !root.entry.Locked ? root.entry.IconBackgroundColor : Theme.inset
            greyed: !root.entry || root.entry.Locked
        }

        ColumnLayout {
            id: texts

            Layout.fillWidth: true
            // Takes what the medallion leaves whatever its texts measure, or the step's check below would loop.
            Layout.preferredWidth: 1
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
                visible: root.showsStep && fullWidth * Theme.captionSize / Theme.figureSize <= texts.width
                markup: root.showsStep ? root.entry.AchievementNameToNext : ""
                size: Math.max(Theme.captionSize, Math.min(Theme.figureSize, Math.floor(Theme.figureSize * texts.width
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
                Layout.fillWidth: true
                visible: root.entry !== null
                text: root.entry ? root.entry.Requirement : ""
                color: Theme.inkSoft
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
