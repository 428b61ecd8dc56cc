pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The item shop: the day's deal, the free gems, the workshop's items and the lore packs.
PopupFrame {
    id: root

    required property MetaContext context

    readonly property ItemShopContext shop: context.ItemShopContext
    // The workshop's tabs are shelves of one list.
    readonly property var workshopTabs: ["TimeWarp", "ClickBooster", "VendorBooster", "ResearchBooster",
                                         "OfflineBooster"]
    readonly property string page: workshopTabs.indexOf(context.ActivePremiumTab) >= 0 ? "TimeWarp"
                                                                                       : context.ActivePremiumTab

    objectName: "itemShop"
    title: Loca.phrase("ItemShop")
    icon: "Sprites/Gemshop_shopIcon"
    preferredWidth: 740
    preferredHeight: 400
    onCloseRequested: context.OnItemShopClosed()

    actions: [
        IconLabel {
            objectName: "gems"
            sprite: "Premium"
            text: Loca.grouped(root.shop.PremiumCurrency)
        },
        IconButton {
            objectName: "buyGems"
            glyph: "Plus"
            color: Theme.green
            accessibleName: Loca.phrase("ItemShopBuyGems")
            onClicked: root.shop.OpenIAPShop()
        }
    ]

    Tabs {
        objectName: "tabs"
        Layout.alignment: Qt.AlignHCenter
        activeTab: root.page
        onSelected: name => root.context.ActivePremiumTab = name

        Tab { name: "DailyDeal"; phrase: "ItemShopDailyDealTab"; icon: "Sprites/Gemshop_shopIcon" }
        Tab { name: "FreeGems"; phrase: "ItemShopFreeGemsTab"; icon: "Sprites/5DailyGems" }

        Tab {
            name: "TimeWarp"
            phrase: "ItemShopWorkshopTab"
            icon: "Sprites/TimeWarp_S"
            dot: root.shop.TimeWarpTab.BlinkButton || root.shop.ClickBoosterTab.BlinkButton
                 || root.shop.VendorBoosterTab.BlinkButton || root.shop.ResearchBoosterTab.BlinkButton
                 || root.shop.OfflineBoosterTab.BlinkButton
        }

        Tab { name: "LorePack"; phrase: "ItemShopLoreTab"; icon: "Sprites/LorePacks_S" }
    }

    // Only the shown tab is made, so that the shop opens at once.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        LazyItem {
            anchors.fill: parent
            active: root.page === "DailyDeal"

            DailyDealPage {
                anchors.fill: parent
                gemShop: root.context.IAPPopupContext
            }
        }

        LazyItem {
            anchors.fill: parent
            active: root.page === "FreeGems"

            FreeGemsPage {
                anchors.fill: parent
                shop: root.shop
            }
        }

        LazyItem {
            anchors.fill: parent
            active: root.page === "TimeWarp"

            ScrollArea {
                id: workshopItems

                // The shelf of the tab that was asked for, whatever the length of the texts above it.
                readonly property Item shelf: shelves.children[Math.max(0,
                                                                root.workshopTabs.indexOf(root.context.ActivePremiumTab))]
                                              ?? null

                objectName: "workshopItems"
                anchors.fill: parent
                anchors.rightMargin: Theme.gap
                position: root.shop.WorkshopTabScrollPos < 0 || !shelf ? -1
                                                                       : shelf.y / Math.max(1, workshopItems.range)

                ColumnLayout {
                    id: shelves

                    width: parent.width
                    spacing: Theme.gapLarge

                    ShopSection { context: root.shop.TimeWarpTab }
                    ShopSection { context: root.shop.ClickBoosterTab; upgrade: root.shop.ClickBoosterUpgrade }
                    ShopSection { context: root.shop.VendorBoosterTab; upgrade: root.shop.VendorBoosterUpgrade }
                    ShopSection { context: root.shop.ResearchBoosterTab; upgrade: root.shop.ResearchBoosterUpgrade }
                    ShopSection { context: root.shop.OfflineBoosterTab; upgrade: root.shop.OfflineBoosterUpgrade }
                    ShopSection { context: root.shop.SpeedBoosterTab }
                }
            }
        }

        LazyItem {
            anchors.fill: parent
            active: root.page === "LorePack"

            ScrollArea {
                objectName: "loreItems"
                anchors.fill: parent
                anchors.rightMargin: Theme.gap

                ColumnLayout {
                    width: parent.width

                    ShopSection { context: root.shop.LorePackTab }
                }
            }
        }
    }
}
