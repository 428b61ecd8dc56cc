import QtQuick
import QtQuick.Layouts
import Wrenfall

// One item of a shop tab: what it gives, how many the player owns, and buying one or using one.
Card {
    id: root

    required property PremiumItemEntry context

    // What using one gives in the workshop that is shown, unless the label says it already.
    readonly property string gives: context.EventActive ? context.EventButtonInfo : context.CoreButtonInfo
    // "Use" with none in stock: say so, beside the buy button's flash.
    readonly property bool outOfStock: context.BlinkOutOfStock

    onOutOfStockChanged: {
        if (outOfStock)
            Overlay.toast(Loca.phrase("ItemShopNoneOwned"), context.ItemIcon)
    }

    objectName: context.ShortTitle
    implicitWidth: 132
    padding: Theme.gap
    selected: context.IsSelected

    HoverHandler {
        enabled: Pointer.moving || hovered
        onHoveredChanged: hovered ? root.context.OnMouseIn() : root.context.OnMouseOut()
    }

    ColumnLayout {
        anchors.fill: parent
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

        RichLabel {
            objectName: "gives"
            Layout.fillWidth: true
            visible: root.gives !== "" && root.context.ShopInfoLabel.indexOf(root.gives) < 0
            markup: root.gives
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
            flashTellsPrice: false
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
