import QtQuick
import QtQuick.Layouts
import Wrenfall

// One slot of a pack: a token's face while it is hidden, and what it held once it is revealed.
Card {
    id: root

    required property BoosterPackRewardEntry context
    required property int index
    // The pack's popup takes no taps while it is disabled.
    property bool enabled: true

    readonly property bool flash: context.FlashNoTokens

    objectName: "slot" + index
    implicitWidth: 92
    implicitHeight: 104
    padding: Theme.gapSmall
    selected: !context.IsStillHidden && !context.WasDiscarded
    onFlashChanged: {
        if (flash)
            shake.restart()
    }

    SequentialAnimation {
        id: shake

        NumberAnimation { target: face; property: "rotation"; to: -8; duration: 60 }
        NumberAnimation { target: face; property: "rotation"; to: 8; duration: 120 }
        NumberAnimation { target: face; property: "rotation"; to: 0; duration: 60 }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        PressableCard {
            id: face

            objectName: "open"
            Layout.fillWidth: true
            Layout.fillHeight: true
            padding: Theme.gapSmall
            accessibleName: root.context.IsStillHidden ? Loca.phrase("BoosterPackOpenSlot") : root.context.RewardName
            reason: root.enabled ? "" : Loca.phrase("BoosterPackTimeOver")
            onClicked: {
                if (root.context.IsStillHidden)
                    root.context.OpenReward()
            }

            Picture {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height)
                height: width
                visible: root.context.IsStillHidden || root.context.Icon !== ""
                sprite: root.context.IsStillHidden ? root.context.CurrencyIcon : root.context.Icon
                greyed: root.context.WasDiscarded
                opacity: root.context.IsStillHidden && !root.context.HasTokens ? 0.5 : 1
            }

            // A sheen runs over a slot that a token owned can open.
            Item {
                anchors.fill: parent
                clip: true
                visible: root.enabled && root.context.IsStillHidden && root.context.HasTokens

                GlowAnimation {
                    anchors.fill: parent
                    scrollDelay: 60
                    scrollSpeed: 70

                    Box {
                        anchors.centerIn: parent
                        width: 16
                        height: parent.height * 1.5
                        rotation: 20
                        radius: 0
                        color: Qt.rgba(1, 1, 1, 0.35)
                    }
                }
            }

            Badge {
                objectName: "amount"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: !root.context.IsStillHidden && root.context.Amount > 1
                size: Theme.captionSize
                text: Loca.grouped(root.context.Amount)
            }
        }

        Caption {
            objectName: "name"
            Layout.fillWidth: true
            visible: !root.context.IsStillHidden
            centered: true
            // A reward's name may need two lines under a narrow slot.
            wraps: true
            maximumLineCount: 2
            color: root.context.WasDiscarded ? Theme.inkFaint : Theme.ink
            text: root.context.WasDiscarded ? Loca.format("BoosterPackDiscardedFormat", root.context.RewardName)
                                            : root.context.RewardName
        }

        GameButton {
            objectName: "openWithGems"
            Layout.fillWidth: true
            visible: root.context.IsStillHidden
            compact: true
            kind: GameButton.Spend
            price: Loca.grouped(root.context.FinalPrice)
            priceIcon: "Premium"
            affordable: root.context.HasEnoughGems
            reason: root.enabled ? "" : Loca.phrase("BoosterPackTimeOver")
            accessibleName: Loca.format("BoosterPackOpenWithGems", root.context.FinalPrice)
            onClicked: root.context.OpenRewardWithGems()

            StruckAmount {
                objectName: "listPrice"
                x: parent.width - width + Theme.gapSmall
                y: -Theme.gap
                visible: root.context.PriceSaleActive
                amount: root.context.Price
            }
        }
    }
}
