import QtQuick
import Wrenfall

// Buys an offer in the store, at the store's price. Offers a larger package first when there is one. The store sells
// nothing in this version: the tap says so, or `refused` lets a screen that says it already point to its words.
GameButton {
    id: root

    required property GemPackageEntry context
    // False where the larger package was already offered.
    property bool picks: true
    // False where the screen says beside the button that nothing is sold: the tap raises `refused` instead of a toast.
    property bool toasts: true

    signal refused

    objectName: "storeButton"
    kind: GameButton.Free
    text: context.PriceString !== "" ? " " : Loca.phrase("DealInStoreOnly")
    accessibleName: context.PriceString !== "" ? price.plainText : text
    implicitWidth: Math.max(96, price.implicitWidth + 2 * Theme.padding)
    onClicked: {
        if (picks && context.OnPicked())
            return
        if (toasts)
            Overlay.toast(Loca.phrase("GemShopNoStore"), "Sprites/Premium")
        else
            refused()
    }

    RichLabel {
        id: price

        anchors.centerIn: parent
        visible: root.context.PriceString !== ""
        color: Theme.inkOn(Theme.gold)
        wraps: false
        markup: root.context.PriceString
    }
}
