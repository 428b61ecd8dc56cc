pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The ranks of one achievement around the one reached: the last ones behind, the next ahead.
PooledList {
    id: root

    required property AchievementCategoryEntry context

    objectName: "ranks"
    model: context.AchievementEntries
    spacing: Theme.gapSmall

    ListRow {
        id: row

        required property AchievementEntry context

        objectName: "rank" + context.AchievementRank
        visible: context.Visible
        height: visible ? implicitHeight : 0
        icon: context.AchievementIcon
        title: context.AchievementName
        caption: context.Requirement
        greyed: context.Locked
        selected: context.Selected

        HoverHandler {
            enabled: Pointer.moving || hovered
            onHoveredChanged: hovered ? row.context.OnMouseEnter() : row.context.OnMouseLeave()
        }

        RichLabel {
            Layout.preferredWidth: 200
            markup: row.context.Locked ? row.context.PrevEffectString : row.context.Advantage
            size: Theme.captionSize
        }

        Chip {
            objectName: "state"
            phrase: row.context.Locked ? "AchievementNext" : "AchievementDone"
            icon: row.context.Locked ? "" : "Sprites/Check"
            color: row.context.Locked ? Theme.track : row.context.IconBackgroundColor
        }
    }
}
