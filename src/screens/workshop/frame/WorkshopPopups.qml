pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// What one workshop shows over the bars, back to front.
Item {
    id: root

    required property GameViewContext context
    required property Ingame ingame

    readonly property PopupContext popups: context.PopupContext
    // The heights of the bars above and below the board.
    property real topBarHeight
    property real bottomBarHeight

    // Behind the level-up screen, which opens with it.
    PopupHolder {
        open: root.popups.Worldmap
        context: root.context.WorldmapContext

        WorldmapScaler {}
    }

    PopupHolder {
        open: root.popups.MoveAlongPopup
        context: root.context.MoveAlongContext

        LevelUpPopup {
            ingame: root.ingame
            popups: root.popups
        }
    }

    PopupHolder {
        open: root.popups.ShowOfflineSummary
        context: root.context.OfflinePopupContext

        // The money and what it earns a minute stay whole above it.
        OfflineSummaryPopup {
            popups: root.popups
            clearTop: root.topBarHeight
            clearBottom: root.bottomBarHeight
        }
    }

    PopupHolder {
        open: root.popups.SpeedBoostPopup
        context: root.context

        SpeedBoostDialog {
            shop: root.ingame.MetaContext.ItemShopContext
            meta: root.ingame.MetaContext
        }
    }

    // The achievements, trophies and event goals

    ContextHolder {
        anchors.fill: parent
        context: root.context.AchievementsContext

        // The level-up's header and the welcome back's lie where the toast slides in.
        AchievementToast { held: root.popups.MoveAlongPopup || root.popups.ShowOfflineSummary }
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

    // The level-up's reward flies from the middle, where it was shown, to where it is kept, once the map has closed.
    RewardFlight {
        objectName: "levelUpReward"
        anchors.centerIn: parent
        value: root.context.MoveAlongContext ? root.context.MoveAlongContext.CurrentRewardIcon : ""
        noRewardAnim: root.ingame.NoRewardAnim
        waitForClosedWorldmap: true
        worldmapOpen: root.popups.Worldmap
    }
}
