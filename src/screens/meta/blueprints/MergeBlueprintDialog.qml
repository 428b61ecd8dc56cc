pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// Two equal blueprints become one of the next stage, which earns what both did.
PopupFrame {
    id: root

    required property BlueprintsContext context

    objectName: "mergeBlueprint"
    title: Loca.phrase("MergeTitle")
    icon: "Sprites/Upgrade"
    preferredWidth: 520
    preferredHeight: 380
    onCloseRequested: context.CancelMerge()

    Caption {
        Layout.fillWidth: true
        phrase: "MergeText"
        wraps: true
    }

    PooledList {
        objectName: "partners"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.context.MergeableBlueprints
        rowHeight: 56
        spacing: Theme.gapSmall
        emptySprite: "Sprites/Blueprint"
        emptyTitle: Loca.phrase("MergeNoPartnerTitle")
        emptyText: Loca.phrase("MergeNoPartnerText")

        BlueprintRow {}
    }

    SectionLabel { phrase: "MergeResult" }

    ContextHolder {
        Layout.fillWidth: true
        context: root.context.CurrentMergePreview

        Card {
            id: preview

            required property BlueprintEntryContext context

            objectName: "preview"
            padding: 6

            RowLayout {
                anchors.fill: parent
                spacing: Theme.gap

                Medallion {
                    size: 40
                    sprite: preview.context.Icon
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    SubHeading {
                        Layout.fillWidth: true
                        text: Loca.phraseOrText(preview.context.Name)
                    }

                    RevenueAndScore {
                        objectName: "revenue"
                        Layout.fillWidth: true
                        size: Theme.captionSize
                        color: Theme.inkSoft
                        revenue: preview.context.CurrentRevenue
                    }
                }

                Badge {
                    text: preview.context.Stage
                }
            }
        }
    }

    buttons: [
        PopupButton {
            objectName: "cancel"
            kind: GameButton.Quiet
            phrase: "KitCancel"
            onClicked: root.context.CancelMerge()
        },
        PopupButton {
            objectName: "confirm"
            phrase: "MergeConfirm"
            reason: root.context.CurrentMergeSelection !== null ? "" : Loca.phrase("MergeChoosePartner")
            onClicked: root.context.ExecuteMerge()
        }
    ]
}
