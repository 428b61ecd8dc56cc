import QtQuick
import Journeys
import Wrenfall

Journey {
    name: "SpendConfirmation"

    function levelUp() { return ingame.GameViewContext.MoveAlongContext }

    function test_gemsAreSpentOnlyOnceTheSpendIsConfirmed() {
        playAs({ Level: 4, Points: 3, Money: 1e9, Gems: 200, Factories: { Wood: 30, Club: 12, Arrows: 5 } })
        pass(1)
        tap("hud/levelUp")
        tap("levelUpScreen/roll")
        pass(4)
        const rolls = levelUp().RewardCount
        const gems = serverRecord().Inventory.PremiumCurrency

        tap("levelUpScreen/reroll")
        verify(shows("spendConfirmation/confirm"), "the reroll asks first")
        picture("spend-confirmation")
        tap("spendConfirmation/cancel")
        pass(1)
        verify(!shows("spendConfirmation"))
        compare(serverRecord().Inventory.PremiumCurrency, gems, "nothing was spent")
        verify(tracked().includes("SpendConfirmAbort"))

        tap("levelUpScreen/reroll")
        tap("spendConfirmation/confirm")
        pass(4)
        verify(serverRecord().Inventory.PremiumCurrency < gems, "the reroll was paid")
        verify(levelUp().RewardCount > rolls, "and rolled again")
        const events = tracked()
        verify(events.indexOf("SpendConfirmAction") < events.indexOf("SpendConfirmConfirmed"))
    }

    // Stock for the shop is bought at the price that its button shows, with no question; investing in a friend with
    // gems asks first, in its own words.
    function test_theShopBuysAtOnceAndAFriendsInvestmentAsksFirst() {
        playAs({ Level: 12, Lore: 5000, AlltimeLore: 5000, Friends: 5, FriendshipLevel: 3, Gems: 60 })
        pass(2)
        const shop = ingame.MetaContext.ItemShopContext
        ingame.MetaContext.OnItemShopClicked("WorkshopItems", "")
        settle()
        const warp = shop.TimeWarpTab.PremiumItems.ContextAt(0)
        const price = warp.PurchaseItemContext.FinalPrice
        verify(price > 0)
        compare(control("itemShop/workshopItems/TimeWarp/" + warp.ShortTitle + "/buy").price, Loca.grouped(price))
        tap("itemShop/workshopItems/TimeWarp/" + warp.ShortTitle + "/buy")
        verify(!shows("spendConfirmation"))
        compare(shop.PremiumCurrency, 60 - price)
        compare(warp.CurrentStock, 1)
        tap("itemShop/close")
        pass(3)

        tap("tabs/Dynasty")
        settle()
        tap("dynasty/friends/list/row0/action")
        tap("friendDetails/invest")
        passUntil(() => shows("roll/result"), "the day's investment", 30)
        tap("roll/result/collect")
        const gems = serverRecord().Inventory.PremiumCurrency
        tap("friendDetails/gems")
        verify(shows("spendConfirmation/confirm"), "another investment asks first")
        compare(control("spendConfirmation").title, Loca.phrase("SpendConfirmNoVideo"))
        compare(control("spendConfirmation").text, Loca.phrase("SpendConfirmNoVideoText"))
        picture("spend-confirmation-friend")
        tap("spendConfirmation/confirm")
        passUntil(() => shows("roll/result"), "the investment with gems", 30)
        verify(serverRecord().Inventory.PremiumCurrency < gems, "paid")
    }
}
