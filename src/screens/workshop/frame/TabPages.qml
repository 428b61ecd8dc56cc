pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// What the tabs show over the workshop.
Item {
    id: root

    required property Ingame context

    RegisterWindowTarget {
        anchors.fill: parent
        targetId: "Main"
        windowId: root.context.ActiveGameTab === "Dynasty" || root.context.ActiveGameTab === "MetaGame"
                  ? root.context.ActiveGameTab : ""

        WindowScene {
            windowId: "MetaGame"

            WindowTransitionHandler {
                objectName: "blueprintsTab"

                // The hint below takes its own strip, so that it covers no blueprint's buttons.
                BlueprintsPage {
                    anchors.fill: parent
                    anchors.bottomMargin: multiSellHint.visible ? multiSellHint.height : 0
                    meta: root.context.MetaContext
                }
            }
        }

        WindowScene {
            windowId: "Dynasty"

            WindowTransitionHandler {
                objectName: "dynastyTab"

                ContextHolder {
                    anchors.fill: parent
                    context: root.context.MetaContext

                    FriendsPage {}
                }
            }
        }
    }

    // It lives as long as the tabs, so that a closed hint stays closed.
    MultiSellHintAnimation {
        id: multiSellHint
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        context: root.context
    }

    LazyItem {
        anchors.fill: parent
        active: root.context.ActiveGameTab === "EventGame" && !root.context.EventOverlayContext.ShowEvent

        EventTabPage {
            context: root.context.EventOverlayContext
            ingame: root.context
        }
    }
}
