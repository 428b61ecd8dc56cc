pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// Covers the game whenever it does not run, and fades away when it does.
Item {
    id: root

    required property LoadingContext context

    objectName: "loadingScreen"
    opacity: context.ShowLoadingScreen || context.ShowErrorScreen ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        enabled: root.visible
        NumberAnimation { duration: 2 * Theme.ease }
    }

    ImageRaycastTargetSetter { anchors.fill: parent }

    Picture {
        anchors.fill: parent
        sprite: "Worldmap/Area1"
        crops: true
    }

    LoadingSign {
        x: Math.round((root.width - width) / 2)
        y: Math.round(0.73 * root.height - height / 2)
        visible: !root.context.ShowErrorScreen && !root.context.ShowExistingGameFoundScreen
        step: root.context.CurrentLoadingStepText
        dots: root.context.Progress
    }

    // What the support asks for, kept small in a corner and named as such: a newcomer reads the sign first. A guest has
    // neither id, and the hub's stands as indented words until it is known.
    RowLayout {
        objectName: "supportIds"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gapSmall
        visible: userId.visible || hubId.visible
        spacing: Theme.gap
        opacity: 0.8

        Caption {
            phrase: "LoadingSupportIds"
            color: Theme.inkSoft
        }

        Caption {
            id: userId
            objectName: "userId"
            visible: root.context.UserId !== "" && root.context.UserId !== "0"
            text: Loca.format("LoadingPlayerId", root.context.UserId)
            color: Theme.inkSoft
        }

        Caption {
            id: hubId
            objectName: "hubId"
            visible: root.context.VessaHubID !== "" && !root.context.VessaHubID.startsWith(" ")
            text: Loca.format("LoadingHubId", root.context.VessaHubID)
            color: Theme.inkSoft
        }
    }

    PopupHolder {
        open: root.context.ShowExistingGameFoundScreen
        context: root.context

        ExistingGameDialog {}
    }

    PopupHolder {
        open: root.context.ShowErrorScreen
        context: root.context

        LoadingErrorDialog {}
    }
}
