pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// Over the event workshop: how long the event still runs, the medals won so far, and the way to its goals.
RowLayout {
    id: root

    required property EventOverlayContext context

    objectName: "eventBanner"
    spacing: Theme.gapSmall

    Chip {
        objectName: "remaining"
        icon: "Sprites/Clock"
        text: Loca.format("EventEndsIn", root.context.RemainingTime)
        color: Theme.card
    }

    GameButton {
        objectName: "goals"
        // Where the row is short, its text takes a second line.
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Layout.minimumWidth: 56
        compact: true
        icon: root.context.EventGoals.GoldReward.MedalTokenIcon
        text: Loca.format("EventMedalsWon", root.context.MedalsWon)
        accessibleName: Loca.phrase("EventGoals")
        onClicked: root.context.EventGoals.OnOpenDetails()
    }
}
