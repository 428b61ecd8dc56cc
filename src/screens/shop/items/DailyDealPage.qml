import QtQuick
import Wrenfall

// The deal of the running promotion, or word that there is none.
Item {
    id: root

    required property IAPPopupContext gemShop

    objectName: "dailyDeal"

    EmptyState {
        anchors.fill: parent
        visible: root.gemShop.CurrentSpecialDeal === null
        sprite: "Sprites/Gemshop_shopIcon"
        title: Loca.phrase("ItemShopNoDeal")
        text: Loca.phrase("ItemShopNoDealText")
    }

    ContextHolder {
        anchors.centerIn: parent
        width: Math.min(parent.width, 420)
        context: root.gemShop.CurrentSpecialDeal

        ListRow {
            required property SpecialDeal context

            objectName: "deal"
            icon: context.Icon !== "" ? context.Icon : "Sprites/Gemshop_shopIcon"
            title: Loca.phraseOrText(context.LocalizedName)
            caption: context.RemainingTimeString
        }
    }
}
