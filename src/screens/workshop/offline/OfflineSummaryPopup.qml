import QtQuick
import QtQuick.Layouts
import Wrenfall

// What the workshop made while the player was away, which a video doubles.
PopupFrame {
    id: root

    required property OfflinePopupContext context
    required property PopupContext popups

    component Line: RowLayout {
        id: line

        property string icon
        property string phrase
        property string value
        // What a video makes of it, shown while the offer stands.
        property string doubled
        property bool offered

        Layout.fillWidth: true
        spacing: Theme.gap

        Picture {
            sprite: line.icon
            size: 28
        }

        Label {
            Layout.fillWidth: true
            phrase: line.phrase
        }

        Figure {
            objectName: "value"
            text: line.value
        }

        Caption {
            objectName: "doubled"
            visible: line.offered
            text: Loca.format("OfflineDoubledValue", line.doubled)
        }
    }

    objectName: "offlineSummary"
    title: Loca.phrase(context.HeaderLocaKey)
    icon: "Sprites/Clock"
    preferredWidth: 460
    // A low window keeps the lines closer, so that the summary fits between the bars.
    spacing: height < 500 ? Theme.gap : Theme.padding
    onCloseRequested: popups.OnCloseAllPopups()

    Paragraph {
        objectName: "away"
        text: root.context.HeaderLocaKey === "TimeWarp"
              ? Loca.format("OfflineTimeWarp", root.context.TimeSinceLastSession)
              : root.context.DoubleApplied
                ? Loca.format("OfflineAwayDoubled", root.context.TimeSinceLastSession, root.context.DoubleTime)
                : Loca.format("OfflineAway", root.context.TimeSinceLastSession)
    }

    Caption {
        objectName: "doubleTime"
        Layout.fillWidth: true
        visible: root.context.ShowDoubleBonusOffer
        text: Loca.format("OfflineDoubleTime", root.context.DoubleTime)
        wraps: true
    }

    Inset {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Line {
                objectName: "produced"
                icon: "Sprites/Crate"
                phrase: "OfflineProduced"
                value: root.context.ProducedItems
                doubled: root.context.DoubleItems
                offered: root.context.ShowDoubleBonusOffer
            }

            Line {
                objectName: "sold"
                icon: "Sprites/Vendor"
                phrase: "OfflineSold"
                value: root.context.SoldItemsByVendors
                doubled: root.context.DoubleSold
                offered: root.context.ShowDoubleBonusOffer
            }

            Line {
                objectName: "revenue"
                icon: "Money"
                phrase: "OfflineRevenue"
                value: root.context.VendorRevenue
                doubled: root.context.DoubleRevenue
                offered: root.context.ShowDoubleBonusOffer
            }
        }
    }

    Caption {
        objectName: "doubleText"
        Layout.fillWidth: true
        visible: root.context.ShowDoubleBonusOffer
        text: root.context.MadeWithoutSales ? Loca.format("OfflineDoubleGoodsText", root.context.DoubleItems)
                                            : Loca.format("OfflineDoubleText", root.context.DoubleRevenue)
        wraps: true
    }

    Caption {
        objectName: "revenueIn"
        Layout.fillWidth: true
        visible: root.context.RevenueAlreadyIn
        phrase: "OfflineRevenueIn"
        wraps: true
    }

    Caption {
        objectName: "storedText"
        Layout.fillWidth: true
        visible: root.context.MadeWithoutSales
        phrase: root.context.HeaderLocaKey === "TimeWarp" ? "OfflineStoredTimeWarpText" : "OfflineStoredText"
        wraps: true
    }

    IconLabel {
        objectName: "freeGems"
        visible: root.context.EarnedFreeGems > 0
        sprite: "Premium"
        text: Loca.format("OfflineFreeGems", Loca.grouped(root.context.EarnedFreeGems))
    }

    RowLayout {
        Layout.fillWidth: true
        visible: root.context.ShowDynastyRewardsAvailable
        spacing: Theme.gap

        Caption {
            Layout.fillWidth: true
            phrase: "OfflineDynastyRewards"
            wraps: true
        }

        GameButton {
            objectName: "dynasty"
            compact: true
            kind: GameButton.Quiet
            icon: "Sprites/Friend"
            phrase: "OfflineOpenDynasty"
            accessibleName: text
            onClicked: root.context.OpenDynasty()
        }
    }

    buttons: [
        VideoButton {
            objectName: "double"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            visible: root.context.ShowDoubleBonusOffer
            provider: root.context.StartBoost
            phrase: "OfflineDouble"
            accessibleName: text
        },
        PopupButton {
            objectName: "collect"
            kind: root.context.ShowDoubleBonusOffer ? GameButton.Quiet : GameButton.Free
            phrase: "OfflineCollect"
            accessibleName: text
            sound: "Reward"
            onClicked: root.popups.OnCloseAllPopups()
        }
    ]
}
