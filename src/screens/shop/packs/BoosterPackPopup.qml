pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// A booster pack: its slots at the left, its rules and token bundles at the right; over it, its odds. It grows out
// of the button that opened it.
Item {
    id: root

    required property BoosterPackContext context
    // False shrinks the pack back into its button; `closed` follows once it has.
    property bool open: true
    // The button that the pack grows out of and shrinks back into; without one, the middle.
    property Item opener: null
    // False for a popup that takes the place of the same pack's, when an answer of the server brings the pack anew:
    // it stands open at once, and its tokens count on from what the last one showed.
    property bool grows: true
    property int tokensBefore: -1
    readonly property int tokensShown: tokens.value

    signal closed

    anchors.fill: parent

    // The tokens count to their new number, and glow while they do.
    LongSmoothener {
        id: tokens
        data: root.tokensBefore >= 0 ? root.tokensBefore : root.context.Tokens
        maxUpdateTime: 0.6

        // The first number is shown at once, the next is counted to.
        Component.onCompleted: data = Qt.binding(() => root.context.Tokens)
    }

    ColorPulse {
        id: counting
        enabled: tokens.value !== root.context.Tokens
        color1: Theme.ink
        color2: Theme.gold
        duration: 0.3
    }

    BonusPackPopupAnimation {
        anchors.fill: parent
        open: root.open
        duration: 0.25
        grows: root.grows
        buttonPos: root.opener
        onClosed: root.closed()

        Item {
            objectName: "PanelBG"
            width: root.width
            height: root.height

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

                    Item {
                        objectName: "slotSide"
                        // It shares the room that is left with the rules, as a column of its own would.
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        implicitWidth: slotColumn.implicitWidth
                        implicitHeight: slotColumn.implicitHeight
                        clip: true

                        // Clouds that drift behind the slots.
                        ArrayRepeater {
                            model: [0.1, 0.45, 0.75]

                            BackgroundScroller {
                                id: cloud

                                required property real modelData

                                x: parent.width * cloud.modelData
                                y: parent.height * (0.15 + 0.6 * cloud.modelData)
                                width: 132
                                height: 80
                                driftArea: Qt.rect(-width, -height, parent.width + width, parent.height + height)
                                opacity: 0.3

                                Picture {
                                    anchors.fill: parent
                                    sprite: "Sprites/Cloud"
                                }
                            }
                        }

                        ColumnLayout {
                            id: slotColumn

                            anchors.fill: parent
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

                            // Placed by hand: a layout kept the buttons' widths for the words of the language before
                            // a switch, and cut the new ones short. Its words widen the slots' side where they need
                            // more than the slots, and where even that is short the buttons share what is left.
                            Item {
                                id: buttonRow

                                readonly property real buttonsWidth: (discard.visible ? discard.implicitWidth : 0)
                                                                     + (openAll.visible ? openAll.implicitWidth : 0)
                                readonly property real buttonsRoom: Math.max(0, width - tokenCount.width - Theme.gap
                                                                                - (discard.visible && openAll.visible
                                                                                   ? Theme.gap : 0))
                                // Below 1 where both buttons must give up some of their width.
                                readonly property real squeeze: buttonsWidth > buttonsRoom ? buttonsRoom / buttonsWidth
                                                                                           : 1

                                Layout.fillWidth: true
                                implicitWidth: tokenCount.implicitWidth + Theme.gap + buttonsWidth
                                               + (discard.visible && openAll.visible ? Theme.gap : 0)
                                implicitHeight: Math.max(tokenCount.implicitHeight, openAll.implicitHeight)

                                IconLabel {
                                    id: tokenCount
                                    objectName: "tokens"
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: implicitWidth
                                    Accessible.name: Loca.format("BoosterPackTokensOwned", root.context.Tokens)
                                    sprite: root.context.TokenIcon
                                    text: Loca.grouped(tokens.value)
                                    color: counting.color
                                }

                                GameButton {
                                    id: discard
                                    objectName: "discard"
                                    anchors.right: openAll.visible ? openAll.left : parent.right
                                    anchors.rightMargin: openAll.visible ? Theme.gap : 0
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.floor(implicitWidth * buttonRow.squeeze)
                                    visible: root.context.CanDiscard
                                    compact: true
                                    kind: GameButton.Danger
                                    phrase: "BoosterPackDiscard"
                                    reason: root.context.IsEnabled ? "" : Loca.phrase("BoosterPackTimeOver")
                                    onClicked: root.context.ResetBoosterPack()
                                }

                                GameButton {
                                    id: openAll
                                    objectName: "openAll"
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.floor(implicitWidth * buttonRow.squeeze)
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

                        // The three cards stand as high as the highest, their buttons on one line; the row itself
                        // takes no more height than that.
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: false
                            spacing: Theme.gap

                            ContextHolder {
                                objectName: "smallBundle"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                context: root.context.SmallBundle

                                TokenBundleCard {}
                            }

                            ContextHolder {
                                objectName: "largeBundle"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.preferredWidth: 1
                                context: root.context.LargeBundle

                                TokenBundleCard {}
                            }

                            ContextHolder {
                                objectName: "vipBundle"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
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
        }
    }

    PopupHolder {
        open: root.context.ChancesPopup
        context: root.context

        PackOddsDialog {}
    }
}
