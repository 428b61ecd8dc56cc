import QtQuick
import Wrenfall

// Buys an offer in the store, at the store's price. Offers a larger package first when there is one.
GameButton {
    id: root

    required property GemPackageEntry context

    objectName: "storeButton"
    kind: GameButton.Free
    text: context.PriceString !== "" ? " " : Loca.phrase("DealInStoreOnly")
    accessibleName: context.PriceString !== "" ? price.plainText : text
    implicitWidth: Math.max(96, price.implicitWidth + 2 * Theme.padding)
    onClicked: {
        if (!context.OnPicked())
            Overlay.toast(Loca.phrase("DealInStoreOnlyReason"), "Sprites/Premium")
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
