pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// One achievement in the overview: its icon in the colour of the rank reached, and what the next rank needs.
PressableCard {
    id: root

    required property AchievementCategoryEntry context

    readonly property AchievementEntry entry: context.SelectedEntry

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
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 2

            SubHeading {
                Layout.fillWidth: true
                text: root.entry ? root.entry.AchievementName : Loca.phrase(root.context.Category)
                shrinks: true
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
