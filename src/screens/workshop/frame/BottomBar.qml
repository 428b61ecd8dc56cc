pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// The four tabs. While the wren guides a new player, it speaks from their place.
Rectangle {
    id: root

    required property GameViewContext context
    required property Ingame ingame

    readonly property FTUEContext tutorial: context.FTUEContext
    // What of the board the wren's words cover above the bar.
    readonly property real overhang: guide.overhang
    // The wren is speaking: its words are what asks for the player.
    readonly property bool speaking: guide.speaking

    objectName: "bottomBar"
    implicitHeight: guide.speaking ? 60 : 48
    color: context.HudPrimaryColor

    ImageRaycastTargetSetter { anchors.fill: parent }

    Tabs {
        objectName: "tabs"
        anchors.centerIn: parent
        visible: !guide.speaking
        hudStyle: true
        activeTab: root.ingame.ActiveGameTab
        onSelected: name => root.ingame.ActiveGameTab = name

        Tab {
            name: "CoreGame"
            phrase: "FrameWorkshop"
            icon: "Sprites/Workshop"
        }

        Tab {
            name: "MetaGame"
            phrase: "FrameBlueprints"
            icon: "Sprites/Blueprint"
            // The lock follows the player's level in the main workshop, whichever workshop is shown.
            reason: root.ingame.CoreGameViewContext.FTUEContext.BlueprintsBlocked ? Loca.phrase("FrameBlueprintsLocked")
                                                                                  : ""
        }

        Tab {
            name: "Dynasty"
            phrase: "FrameDynasty"
            icon: "Sprites/Friend"
            visible: root.ingame.MetaContext.EnableFriends
            // Friends who may be invested in today.
            count: root.ingame.MetaContext.FriendsContext.AvailableRewardCount

            RewardDestination {
                anchors.fill: parent
                place: RewardDestination.DynastyPos
            }
        }

        Tab {
            name: "EventGame"
            phrase: "FrameEvent"
            icon: "Sprites/Event"
        }
    }

    TutorialGuide {
        id: guide

        anchors.fill: parent
        context: root.tutorial
        view: root.context
        available: root.ingame.ActiveGameTab === "CoreGame"
    }
}
