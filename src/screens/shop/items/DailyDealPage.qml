pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The deal of the running promotion, whole, or word that there is none.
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

    ScrollArea {
        anchors.fill: parent
        anchors.rightMargin: Theme.gap
        visible: root.gemShop.CurrentSpecialDeal !== null

        ColumnLayout {
            width: parent.width

            ContextHolder {
                objectName: "deal"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(parent.width, 560)
                context: root.gemShop.CurrentSpecialDeal

                SpecialDealView { gemShop: root.gemShop }
            }
        }
    }
}
