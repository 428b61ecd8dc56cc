pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// Over the event workshop: how long the event still runs, the medals won so far, and the way to its goals.
// Placed by hand rather than by a layout: after a switch of language the layout kept the widths of the old words,
// and cut the new ones short.
Item {
    id: root

    required property EventOverlayContext context

    objectName: "eventBanner"
    implicitWidth: remaining.implicitWidth + Theme.gapSmall + goals.implicitWidth
    implicitHeight: Math.max(remaining.implicitHeight, goals.implicitHeight)

    Chip {
        id: remaining
        objectName: "remaining"
        width: implicitWidth
        anchors.verticalCenter: parent.verticalCenter
        icon: "Sprites/Clock"
        text: Loca.format("EventEndsIn", root.context.RemainingTime)
        color: Theme.card
    }

    // The medals in words, measured only: where the row is too short for them, as beside an open side panel in a
    // small window, the button shows the medal and the count alone rather than words cut short.
    GameButton {
        id: inWords
        visible: false
        compact: true
        icon: goals.icon
        text: Loca.format("EventMedalsWon", root.context.MedalsWon)
    }

    GameButton {
        id: goals
        objectName: "goals"
        x: remaining.width + Theme.gapSmall
        width: Math.min(implicitWidth, Math.max(56, root.width - x))
        anchors.verticalCenter: parent.verticalCenter
        compact: true
        icon: root.context.EventGoals.GoldReward.MedalTokenIcon
        text: root.width - x >= inWords.implicitWidth ? inWords.text : root.context.MedalsWon + " / 3"
        accessibleName: Loca.phrase("EventGoals")
        onClicked: root.context.EventGoals.OnOpenDetails()
    }
}
