pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// What one workshop shows over the bars, back to front.
Item {
    id: root

    required property GameViewContext context
    required property Ingame ingame

    readonly property PopupContext popups: context.PopupContext

    // The achievements, trophies and event goals

    ContextHolder {
        anchors.fill: parent
        context: root.context.AchievementsContext

        AchievementToast {}
    }

    PopupHolder {
        open: root.popups.AchievementsPopup
        context: root.context.AchievementsContext

        AchievementsDialog {}
    }

    PopupHolder {
        open: root.popups.TrophiesPopup
        context: root.context.TrophiesContext

        TrophiesDialog { onClosed: root.popups.OnCloseTrophies() }
    }

    PopupHolder {
        open: root.popups.GoalsPopup
        context: root.ingame.EventOverlayContext.EventGoals

        EventGoalsDialog { popups: root.popups }
    }
}
