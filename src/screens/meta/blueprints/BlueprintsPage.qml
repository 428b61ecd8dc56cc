pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The blueprints tab: the sets and what lore buys at the left, the blueprints of the set in the middle, and the chosen
// one at the right.
Item {
    id: root

    required property MetaContext meta

    readonly property BlueprintsContext context: meta.BlueprintsContext
    readonly property bool isNarrow: width < 900
    readonly property var setNames: context.SetNames
    readonly property var setIcons: context.SetIcons

    objectName: "blueprints"

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        Panel {
            objectName: "blueprintSets"
            Layout.fillHeight: true
            Layout.preferredWidth: root.isNarrow ? 228 : 280
            title: Loca.phrase("BlueprintsTitle")
            icon: "Sprites/Blueprint"
            padding: Theme.gap

            ScrollArea {
                id: setsColumn
                anchors.fill: parent

                ColumnLayout {
                    width: parent.width - Theme.gap
                    spacing: Theme.gap

                    DropDown {
                        objectName: "sets"
                        Layout.fillWidth: true
                        accessibleName: Loca.phrase("BlueprintSet")
                        options: root.setNames.map(name => Loca.phrase(name))
                        currentIndex: root.context.ActiveSetIndex
                        onChosen: index => root.context.ActiveSetIndex = index
                    }

                    Inset {
                        Layout.fillWidth: true

                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 0

                            // Shrinks in the narrow column rather than run past the box's edge.
                            IconLabel {
                                objectName: "setScore"
                                Layout.fillWidth: true
                                Layout.minimumWidth: 0
                                sprite: root.setIcons[root.context.ActiveSetIndex] ?? "Sprites/Star"
                                text: Loca.format("BlueprintSetScore", Loca.grouped(root.context.SetScore))
                            }

                            Caption {
                                objectName: "nextScore"
                                Layout.fillWidth: true
                                text: isFinite(root.context.NextScore)
                                      ? Loca.format("BlueprintNextRank", Loca.grouped(root.context.NextScore))
                                      : Loca.phrase("BlueprintTopRank")
                            }

                            Caption {
                                objectName: "worstScore"
                                Layout.fillWidth: true
                                visible: root.context.WorstScore !== ""
                                text: Loca.format("BlueprintWeakest", Loca.phraseOrText(root.context.WorstScore))
                            }
                        }
                    }

                    LoreConversionCard {
                        Layout.fillWidth: true
                        meta: root.meta
                    }

                    Inset {
                        objectName: "capacity"
                        Layout.fillWidth: true
                        color: root.meta.TooManyBlueprints ? Theme.paleRed : Theme.inset

                        RowLayout {
                            anchors.fill: parent
                            spacing: Theme.gapSmall

                            IconLabel {
                                objectName: "slots"
                                Layout.fillWidth: true
                                sprite: "Sprites/Blueprint"
                                text: Loca.format("BlueprintSlotsUsed", root.meta.BlueprintCount, root.meta.MaxBlueprints)
                            }

                            InfoIcon {
                                objectName: "capacityTooltip"
                                text: root.meta.BlueprintCapTooltip
                            }

                            PurchaseButton {
                                objectName: "buyCapacity"
                                context: root.context.CapacityUpgrade
                                compact: true
                                text: "+" + root.context.CapacityUpgrade.CapacityIncrease
                            }
                        }
                    }

                    BlueprintRequestCard {
                        Layout.fillWidth: true
                        context: root.context.BlueprintRequest
                    }

                    SectionLabel { phrase: "BoosterPacks" }

                    Inset {
                        objectName: "newBoosterHint"
                        Layout.fillWidth: true
                        visible: root.meta.NewBoosterPopup && root.meta.BoosterPacks.Count > 0
                        color: Theme.highlight

                        RowLayout {
                            anchors.fill: parent
                            spacing: Theme.gap

                            Caption {
                                Layout.fillWidth: true
                                wraps: true
                                phrase: "NewBoosterHint"
                            }

                            GameButton {
                                objectName: "dismissHint"
                                compact: true
                                kind: GameButton.Quiet
                                phrase: "NewBoosterHintDismiss"
                                onClicked: root.meta.NewBoosterPopup = false
                            }
                        }
                    }

                    // As tall as its packs: the column scrolls them, and a list scrolling inside it would take the
                    // wheel and the drag from it. They lie below the fold: only the packs scrolled into the column
                    // are made.
                    BoosterPackList {
                        Layout.fillWidth: true
                        context: root.meta
                        shownTop: setsColumn.offset - y
                        shownHeight: setsColumn.height
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall

            LazyItem {
                Layout.fillWidth: true
                active: root.meta.BlueprintEditMode
                visible: active

                BlueprintEditBar { meta: root.meta }
            }

            PooledList {
                objectName: "blueprintList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: root.context.Blueprints
                rowHeight: 56
                spacing: Theme.gapSmall
                emptySprite: "Sprites/Blueprint"
                emptyTitle: Loca.phrase("BlueprintsEmptyTitle")
                emptyText: Loca.phrase("BlueprintsEmptyText")

                BlueprintRow { screen: root.context }
            }
        }

        ContextHolder {
            Layout.fillHeight: true
            Layout.preferredWidth: root.isNarrow ? 236 : 300
            context: root.context.CurrentSelection
            visible: context !== null

            BlueprintDetails {}
        }

        Panel {
            objectName: "noBlueprintChosen"
            Layout.fillHeight: true
            Layout.preferredWidth: 300
            visible: root.context.CurrentSelection === null && !root.isNarrow

            EmptyState {
                anchors.fill: parent
                sprite: "Sprites/Blueprint"
                title: Loca.phrase("BlueprintChooseTitle")
                text: Loca.phrase("BlueprintChooseText")
            }
        }
    }
}
