import QtQuick
import Journeys

Journey {
    name: "ItemShop"

    function hold(button) {
        press(button)
        pass(0.4, 0.05)
    }

    function test_theShopShowsEveryTab() {
        playAs({ Level: 8, Gems: 40, Items: { TimeWarp6: 2 }, Factories: { Wood: 30, Club: 10 } })
        pass(2)
        tap("hud/gems/moreGems")
        pass(0.5)
        picture("gem-shop")
        tap("gemShop/close")
        picture("item-shop-free-gems")
        tap("itemShop/tabs/TimeWarp")
        picture("item-shop-workshop")
        tap("itemShop/tabs/LorePack")
        picture("item-shop-lore")
        tap("itemShop/tabs/DailyDeal")
        picture("item-shop-deal")
    }
}
