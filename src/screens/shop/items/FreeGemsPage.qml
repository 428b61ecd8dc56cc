import QtQuick
import QtQuick.Layouts
import Wrenfall

// The gems that come by themselves: every day, more of them for good, and from the offer wall.
ScrollArea {
    id: root

    required property ItemShopContext shop

    objectName: "freeGems"
    anchors.rightMargin: Theme.gap

    ColumnLayout {
        width: parent.width
        spacing: Theme.gap

        ListRow {
            objectName: "daily"
            Layout.fillWidth: true
            icon: "Sprites/10DailyGems"
            title: Loca.format("ItemShopDailyGemsFormat", root.shop.DailyGemsAmount)
                   + (root.shop.BonusGemsAmount > 0 ? "  " + Loca.format("ItemShopBonusGemsFormat",
                                                                          root.shop.BonusGemsAmount) : "")
            caption: Loca.format("ItemShopNextGemsFormat", root.shop.TimeToNextFreeGems,
                                 root.shop.DailyGemsAmount + root.shop.BonusGemsAmount)
        }

        SectionLabel {
            phrase: "ItemShopUpgrades"
        }

        ContextHolder {
            Layout.fillWidth: true
            context: root.shop.PlusOneDailyGems

            UpgradeCard {}
        }

        ContextHolder {
            Layout.fillWidth: true
            context: root.shop.PlusFiveDailyGems

            UpgradeCard {}
        }

        ListRow {
            objectName: "offerWall"
            Layout.fillWidth: true
            icon: "Sprites/FreeVideo"
            title: Loca.phrase("ItemShopOfferWall")
            caption: Loca.phrase("ItemShopOfferWallText")

            GameButton {
                objectName: "open"
                compact: true
                phrase: "ItemShopOpen"
                reason: root.shop.SupportsOfferWall ? "" : Loca.phrase("ItemShopOfferWallClosed")
                onClicked: root.shop.OpenOfferWall()
            }
        }

        GameButton {
            objectName: "gemShop"
            Layout.alignment: Qt.AlignHCenter
            icon: "Sprites/Premium"
            phrase: "ItemShopBuyGems"
            onClicked: root.shop.OpenIAPShop()
        }
    }
}
