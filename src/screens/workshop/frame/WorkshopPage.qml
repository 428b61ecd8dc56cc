pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// A workshop between the two bars: its board, and what floats over it. On the other tabs only its colour is left.
Rectangle {
    id: root

    required property GameViewContext context
    required property Ingame ingame

    readonly property bool isShown: ingame.ActiveGameTab === "CoreGame"
                                    || ingame.ActiveGameTab === "EventGame" && ingame.EventGameViewContext === context

    color: context.BoardColor

    Item {
        objectName: "workshop"
        anchors.fill: parent
        visible: root.isShown

        Board {
            anchors.fill: parent
            context: root.context
            coveredWidth: drawer.coveredWidth
        }

        // Along the top edge: the event's goals
        RowLayout {
            x: drawer.coveredWidth + Theme.touch
            y: Theme.gap
            spacing: Theme.gap

            EventBanner {
                visible: root.ingame.EventGameViewContext === root.context
                context: root.ingame.EventOverlayContext
            }
        }

        // From the top right corner inward: videos, items and offers
        RowLayout {
            objectName: "quickAccess"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.gap
            visible: !root.context.FTUEContext.TutorialIncomplete
            layoutDirection: Qt.RightToLeft
            spacing: Theme.gap
        }

        SideDrawer {
            id: drawer

            height: root.height
            visible: !root.context.FTUEContext.HideResearch

            SidePanel {
                anchors.fill: parent
                view: root.context
                presets: root.ingame.MetaContext.FactoryPresetContext
            }
        }

        ImageRaycastTargetSetter {
            anchors.fill: parent
            value: root.context.PopupContext.BlockGameInput || root.ingame.MetaContext.BlockGameInput
        }
    }
}
