pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// A booster pack: its slots at the left, its rules and token bundles at the right; over it, its odds.
Item {
    id: root

    required property BoosterPackContext context

    anchors.fill: parent

    PopupFrame {
        objectName: "boosterPack"
        title: root.context.BoosterPackName
        icon: root.context.TokenIcon
        note: root.context.RemainingTime
        preferredWidth: 820
        preferredHeight: 460
        closesOnBack: true
        onCloseRequested: root.context.ClosePopup()

        actions: [
            IconButton {
                objectName: "odds"
                implicitHeight: 36
                glyph: "Info"
                accessibleName: Loca.phrase("BoosterPackOdds")
                onClicked: root.context.OpenChancesPopup()
            }
        ]

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapLarge

            ColumnLayout {
                Layout.fillHeight: true
                spacing: Theme.gap

                Grid {
                    objectName: "slots"
                    columns: 3
                    spacing: Theme.gap

                    PooledRepeater {
                        model: root.context.Rewards

                        PackSlot { enabled: root.context.IsEnabled }
                    }
                }

                Spacer {}

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    IconLabel {
                        objectName: "tokens"
                        Accessible.name: Loca.format("BoosterPackTokensOwned", root.context.Tokens)
                        sprite: root.context.TokenIcon
                        text: Loca.grouped(root.context.Tokens)
                    }

                    Spacer {}

                    GameButton {
                        objectName: "discard"
                        visible: root.context.CanDiscard
                        compact: true
                        kind: GameButton.Danger
                        phrase: "BoosterPackDiscard"
                        reason: root.context.IsEnabled ? "" : Loca.phrase("BoosterPackTimeOver")
                        onClicked: root.context.ResetBoosterPack()
                    }

                    GameButton {
                        objectName: "openAll"
                        visible: root.context.RewardsLeft
                        compact: true
                        phrase: "BoosterPackOpenAll"
                        reason: !root.context.IsEnabled ? Loca.phrase("BoosterPackTimeOver")
                              : root.context.Tokens < root.context.TokensToOpenAll
                                ? Loca.format("BoosterPackOpenAllNeeds", root.context.TokensToOpenAll) : ""
                        onClicked: root.context.OpenAllBoosterPacks()
                    }
                }
            }

            Divider { vertical: true; Layout.fillHeight: true }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                SectionLabel { Layout.fillWidth: true; phrase: "BoosterPackRules" }

                ScrollArea {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        width: parent.width - Theme.gap
                        spacing: Theme.gap

                        PooledRepeater {
                            model: root.context.Rules

                            PackRule { Layout.fillWidth: true }
                        }
                    }
                }

                SectionLabel { phrase: "BoosterPackMoreTokens" }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gap

                    ContextHolder {
                        objectName: "smallBundle"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        context: root.context.SmallBundle

                        TokenBundleCard {}
                    }

                    ContextHolder {
                        objectName: "largeBundle"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        context: root.context.LargeBundle

                        TokenBundleCard {}
                    }

                    ContextHolder {
                        objectName: "vipBundle"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        context: root.context.SpecialVIPBundle

                        TokenBundleCard {
                            locked: root.context.LockVIPBundle
                            onUnlockRequested: root.context.OnOpenVIPPage()
                        }
                    }
                }
            }
        }
    }

    PopupHolder {
        open: root.context.ChancesPopup
        context: root.context

        PackOddsDialog {}
    }
}
