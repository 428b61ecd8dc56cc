pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The speed boost of one workshop: how long it still runs, a video for more, and a day of it for gems.
PopupFrame {
    id: root

    required property GameViewContext context
    required property ItemShopContext shop
    required property MetaContext meta

    readonly property BonusEntry speed: context.BonusSelectionContext.SpeedEntry

    objectName: "speedBoost"
    title: Loca.phrase("SpeedBoostPopupTitle")
    icon: "Sprites/SpeedBoost_Video"
    preferredWidth: 440
    onCloseRequested: shop.CloseSpeedPopup()

    // Each boost that is running or can be started, with the time it still has.
    PooledRepeater {
        model: root.context.BonusSelectionContext.RemainingTimeEntries

        Heading {
            required property BonusEntry context

            objectName: "remaining"
            Layout.alignment: Qt.AlignHCenter
            text: context.RemainingTime !== "" ? Loca.format("SpeedBoostLeftFormat", context.RemainingTime)
                                               : Loca.phrase("SpeedBoostNotRunning")
        }
    }

    Paragraph {
        text: root.speed.BonusEffect
        color: Theme.inkSoft
        centered: true
    }

    Chip {
        objectName: "effect"
        Layout.alignment: Qt.AlignHCenter
        visible: root.speed.EffectAmount !== ""
        icon: "Sprites/SpeedBoost_Video"
        text: root.speed.EffectAmount
    }

    VideoButton {
        objectName: "watch"
        Layout.alignment: Qt.AlignHCenter
        provider: root.speed
        placement: "Speed_Popup"
        premiumShopTab: "Speed"
        text: Loca.format("SpeedBoostVideoFormat", root.speed.Duration)
        reason: root.speed.CallToActionEnabled ? "" : root.speed.ErrorText
    }

    Divider {}

    Caption {
        Layout.alignment: Qt.AlignHCenter
        phrase: "SpeedBoostGemsText"
    }

    PooledRepeater {
        model: root.shop.SpeedBoosterTab.PremiumItems

        ListRow {
            id: item

            required property PremiumItemEntry context

            objectName: "premium"
            Layout.fillWidth: true
            icon: context.ItemIcon
            title: context.ItemTitle
            caption: Loca.format("ItemShopStockFormat", context.CurrentStock)

            GameButton {
                objectName: "use"
                compact: true
                phrase: item.context.CurrentStock > 0 ? "ItemShopUse" : ""
                price: item.context.CurrentStock > 0 ? "" : Loca.grouped(item.context.PurchaseItemContext.FinalPrice)
                priceIcon: "Premium"
                affordable: item.context.CurrentStock > 0 || item.context.PurchaseItemContext.HasEnoughGems
                onClicked: item.context.UseInCurrentTab()
            }
        }
    }

    LinkButton {
        objectName: "otherBoosters"
        Layout.alignment: Qt.AlignHCenter
        phrase: "SpeedBoostOtherBoosters"
        onClicked: {
            root.shop.CloseSpeedPopup()
            root.meta.OnOtherBoostersClicked()
        }
    }
}
