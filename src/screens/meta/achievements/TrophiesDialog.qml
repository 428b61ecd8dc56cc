pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The trophy room: every event with the medals won in it, the current event first.
PopupFrame {
    id: root

    required property TrophiesContext context

    signal closed()

    objectName: "trophies"
    title: Loca.phrase("TrophiesTitle")
    icon: "Sprites/Trophy"
    note: Loca.format("TrophiesTotal", context.TotalMedalsAmount)
    preferredWidth: 560
    preferredHeight: 360
    closesOnBack: true
    onCloseRequested: closed()

    PooledList {
        objectName: "rows"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.context.NewTrophies
        rowHeight: 72
        spacing: Theme.gapSmall
        emptySprite: "Sprites/Trophy"
        emptyTitle: Loca.phrase("TrophiesEmptyTitle")
        emptyText: Loca.phrase("TrophiesEmptyText")

        TrophyRow {}
    }
}
