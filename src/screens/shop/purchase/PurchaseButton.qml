import QtQuick
import Wrenfall

// Buys an offer for gems. During a sale the list price hangs on its corner, struck out.
GameButton {
    id: root

    required property GemPurchaseRewardContext context
    // Off for an owner that has a command of its own, and handles `clicked`.
    property bool buys: true

    objectName: "buy"
    kind: context.FinalPrice > 0 ? GameButton.Spend : GameButton.Free
    text: phrase !== "" ? Loca.phrase(phrase) : context.FinalPrice > 0 ? "" : Loca.phrase("Free")
    price: context.FinalPrice > 0 ? Loca.grouped(context.FinalPrice) : ""
    priceIcon: "Premium"
    affordable: context.HasEnoughGems
    sound: "Tap"
    onClicked: {
        if (buys)
            context.OnPurchaseClicked()
    }

    StruckAmount {
        objectName: "listPrice"
        x: root.width - width + Theme.gapSmall
        y: -Theme.gap
        visible: root.context.PriceSaleActive
        amount: root.context.Price
    }
}
