import QtQuick
import QtQuick.Layouts
import Wrenfall

// One item of a shop tab: what it gives, how many the player owns, and buying one or using one.
Card {
    id: root

    required property PremiumItemEntry context

    objectName: context.ShortTitle
    implicitWidth: 132
    padding: Theme.gap

    ColumnLayout {
        spacing: Theme.gapSmall

        Picture {
            Layout.alignment: Qt.AlignHCenter
            sprite: root.context.ItemIcon
            size: 44
        }

        RichLabel {
            objectName: "info"
            Layout.fillWidth: true
            markup: root.context.ShopInfoLabel
            size: Theme.captionSize
            centered: true
        }

        Caption {
            objectName: "stock"
            Layout.fillWidth: true
            text: Loca.format("ItemShopStockFormat", root.context.CurrentStock)
            color: root.context.CurrentStock > 0 ? Theme.gain : Theme.inkFaint
            centered: true
        }

        PurchaseButton {
            Layout.fillWidth: true
            context: root.context.PurchaseItemContext
            compact: true
            flash: root.context.BlinkOutOfStock
        }

        GameButton {
            objectName: "use"
            Layout.fillWidth: true
            compact: true
            kind: GameButton.Quiet
            phrase: "ItemShopUse"
            reason: root.context.CanBeUsed ? "" : Loca.phrase("ItemShopNotUsableHere")
            onClicked: root.context.UseInCurrentTab()
        }
    }
}
