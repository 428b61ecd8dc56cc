pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The selected expedition: what it needs for its next rank, and what that rank brings.
Panel {
    id: root

    required property ExpeditionUnitContext context

    readonly property bool earnsFavor: context.IsCore && context.FriendTokensVariant !== "Hide" && context.NextFavorRank > 0

    objectName: "expeditionPanel"
    solid: true
    implicitWidth: 457
    title: Loca.phrase(context.ExpeditionName)
    icon: "Expeditions/Ship"
    note: Loca.format("ExpeditionRankFormat", context.Level)
    padding: Theme.gap

    actions: [
        IconButton {
            objectName: "pause"
            glyph: root.context.ProductionDisabled ? "Play" : "Pause"
            accessibleName: Loca.phrase(root.context.ProductionDisabled ? "ExpeditionResume" : "ExpeditionPause")
            tooltip: accessibleName
            reason: root.context.GameView.FTUEContext.ExpeditionsBlocked ? Loca.phrase("ExpeditionsLocked") : ""
            onClicked: root.context.OnProductionDisabledToggled()
        },
        IconButton {
            objectName: "close"
            glyph: "Close"
            accessibleName: Loca.phrase("KitClose")
            onClicked: root.context.GameView.Deselect()
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        PooledGrid {
            objectName: "needs"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(Math.ceil(root.context.Needs.Count / 2), 2.4) * (rowHeight + spacing) - spacing
            model: root.context.Needs
            minimumCellWidth: 200
            rowHeight: 52

            NeedCard {}
        }

        RowLayout {
            id: footer
            spacing: Theme.gap

            ProgressRing {
                implicitWidth: 34
                implicitHeight: 34
                thickness: 4
                color: Theme.blue
                value: root.context.Progress

                Picture {
                    anchors.centerIn: parent
                    sprite: root.context.ProductionDisabled ? "Glyphs/Pause" : "Expeditions/Cargo"
                    size: 20
                }
            }

            ColumnLayout {
                spacing: 0

                Caption {
                    objectName: "status"
                    Layout.fillWidth: true
                    phrase: root.context.ProductionDisabled ? "ExpeditionPaused" : "ExpeditionCollects"
                    wraps: true
                }

                IconLabel {
                    objectName: "favor"
                    Layout.fillWidth: true
                    visible: root.earnsFavor
                    sprite: "Sprites/Friend"
                    size: Theme.captionSize
                    text: Loca.format("ExpeditionFavorFormat", root.context.NextFavorRank)
                }
            }

            QuickAccess {
                objectName: "timeWarp"
                Layout.alignment: Qt.AlignRight
                context: root.context.TimeWarpContext
                sprite: "Sprites/TimeWarp_S"
                accessibleName: Loca.phrase("QuickAccessTimeWarp")
            }
        }
    }
}
