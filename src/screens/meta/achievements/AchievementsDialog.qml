pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// Every achievement of the workshop with the rank it has reached; one of them opens to show all its ranks.
PopupFrame {
    id: root

    required property AchievementsContext context

    readonly property AchievementCategoryEntry category: context.SelectedAchievementType

    objectName: "achievements"
    title: category ? Loca.phrase(category.Category) : Loca.phrase("AchievementsTitle")
    icon: "Achievements/LevelAchievement"
    note: Loca.format("AchievementsUnlocked", context.UnlockedAchievements, context.MaxAchievements)
    preferredWidth: 640
    preferredHeight: 400
    closesOnBack: true
    onCloseRequested: context.ClosePopup()
    actions: [
        GameButton {
            objectName: "back"
            visible: root.category !== null
            kind: GameButton.Quiet
            compact: true
            glyph: "Back"
            phrase: "AchievementsBack"
            onClicked: root.context.ClosePopup()
        }
    ]

    PooledGrid {
        objectName: "categories"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: root.category === null
        model: root.context.CategoryEntries
        minimumCellWidth: 190
        rowHeight: 104
        emptySprite: "Achievements/LevelAchievement"
        emptyTitle: Loca.phrase("AchievementsEmptyTitle")
        emptyText: Loca.phrase("AchievementsEmptyText")

        AchievementCategoryCard {}
    }

    ContextHolder {
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: context !== null
        context: root.category

        AchievementRanks {}
    }

    LinkButton {
        objectName: "report"
        Layout.alignment: Qt.AlignRight
        visible: root.category === null
        phrase: "AchievementsReport"
        onClicked: root.context.UnlockAllSocialAchievements()
    }
}
