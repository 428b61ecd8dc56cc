import QtQuick
import Journeys
import Wrenfall

Journey {
    name: "ItemShop"

    readonly property var player: ({ Level: 8, Gems: 40, Vendors: 10, Items: { TimeWarp6: 2, ClickBonus15: 1 },
                                     Factories: { Wood: 30, Club: 10 } })

    function hold(button) {
        press(button)
        pass(0.4, 0.05)
    }

    function gems() { return ingame.MetaContext.ItemShopContext.PremiumCurrency }

    function test_everyTabOfTheShopAndTheGemShop() {
        playAs(player)
        pass(2)
        tap("hud/gems/moreGems")
        settle()
        verify(shows("gemShop/noStore"))
        compare(control("gemShop/packages/tier1/gems").text, "60")
        picture("gem-shop")
        tap("gemShop/close")
        compare(ingame.MetaContext.ActivePremiumTab, "FreeGems")
        picture("item-shop-free-gems")
        tap("itemShop/tabs/TimeWarp")
        picture("item-shop-workshop")
        tap("itemShop/tabs/LorePack")
        picture("item-shop-lore")
        tap("itemShop/tabs/DailyDeal")
        picture("item-shop-deal")
    }

    function test_buyingWithTooFewGemsShowsWhatIsMissing() {
        playAs(player)
        pass(2)
        ingame.MetaContext.OnItemShopClicked("WorkshopItems", "")
        settle()
        tap("itemShop/workshopItems/TimeWarp/XL/buy")
        settle()
        verify(control("gemShop/short/missing").text.indexOf("100") >= 0)
        verify(control("gemShop/short/offerPrice").text.indexOf("140") >= 0)
        picture("gem-shop-short")
        tap("gemShop/close")
        compare(gems(), 40)

        tap("itemShop/workshopItems/TimeWarp/M/buy")
        tap("itemShop/workshopItems/TimeWarp/M/buy")
        pass(3)
        compare(gems(), 20)
        compare(serverRecord().Inventory.ItemInventory.TimeWarp6, 4)
        compare(sent("/purchaseitem").length, 1)
    }

    // The store sells nothing here: the larger package's prices point to the sentence under them that says so, and
    // offer nothing anew.
    function test_aGemPriceThatCannotBePaidHereSaysWhy() {
        playAs(player)
        pass(2)
        tap("hud/gems/moreGems")
        tap("gemShop/packages/tier1")
        const noStore = control("conversionPromo/noStore")
        const rest = String(noStore.color)
        const promoted = ingame.MetaContext.ConversionPromoContext.PromotedPackage.ProductName
        for (const price of ["promoted", "picked"]) {
            release(press("conversionPromo/" + price + "/storeButton"))
            let flashed = false
            for (let i = 0; i < 6; ++i) {
                pass(0.05)
                flashed = flashed || !Qt.colorEqual(noStore.color, rest)
            }
            verify(flashed, "the sentence under the packages answers the tap")
            verify(!shows("toast"), "and no toast says it again")
            verify(Qt.colorEqual(noStore.color, rest))
        }
        compare(ingame.MetaContext.ConversionPromoContext.PromotedPackage.ProductName, promoted, "nothing offered anew")
        verify(shows("conversionPromo"))
        picture("gem-shop-upsell")
    }

    // Each popup of the shop, opened in English and left open while the options switch the language: no text of it
    // stays in English where the other language has words of its own.
    function test_theShopsPopupsFollowASwitchOfLanguage() {
        playAs(player)
        pass(2)
        const popups = [
            { name: "speedBoost", open: () => tap("shopItems/speed") },
            { name: "itemShop", open: () => { tap("speedBoost/close"); tap("shopItems/timeWarp") } },
            { name: "itemShop", open: () => tap("itemShop/tabs/LorePack") },
            { name: "itemShop", open: () => tap("itemShop/tabs/DailyDeal") },
            { name: "itemShop", open: () => tap("itemShop/tabs/FreeGems") },
            { name: "gemShop", open: () => { tap("itemShop/close"); tap("hud/gems/moreGems") } },
            { name: "conversionPromo", open: () => tap("gemShop/packages/tier1") },
            { name: "gemShop", open: () => {
                tap("conversionPromo/close")
                tap("gemShop/close")
                tap("itemShop/tabs/TimeWarp")
                tap("itemShop/workshopItems/TimeWarp/XL/buy")
                verify(shows("gemShop/short"))
            } },
        ]
        for (const popup of popups) {
            popup.open()
            settle()
            for (const language of ["German", "Russian", "French"]) {
                driver.switchLanguage(language)
                pass(1)
                compare(driver.textsLeftInEnglish(control(popup.name)), [], popup.name + " in " + language)
            }
            driver.switchLanguage("English")
            pass(1)
        }
    }

    function test_usingAnItemThatIsNotOwnedSaysHowToGetOne() {
        playAs(player)
        pass(2)
        ingame.MetaContext.OnItemShopClicked("WorkshopItems", "")
        settle()
        const warps = ingame.MetaContext.ItemShopContext.TimeWarpTab.PremiumItems
        const none = warps.ContextAt(warps.Count - 1)
        compare(none.CurrentStock, 0)
        verify(!shows("toast"))
        tap("itemShop/workshopItems/TimeWarp/" + none.ShortTitle + "/use")
        verify(shows("toast"), "the tap is answered")
        compare(control("toast").text, Loca.phrase("ItemShopNoneOwned"))
        verify(shows("itemShop"), "and the shop stays open on the card")
        compare(gems(), 40, "nothing was bought")
        picture("item-shop-none-owned")
    }

    function test_quickAccessOpensTheTabOrUsesTheItemUnderTheFinger() {
        playAs(player)
        pass(2)
        tap("shopItems/click")
        settle()
        compare(ingame.MetaContext.ActivePremiumTab, "ClickBooster")
        picture("item-shop-click-boosters")
        // A booster says how long one runs, and the card under the pointer stands out.
        const card = ingame.MetaContext.ItemShopContext.ClickBoosterTab.PremiumItems.ContextAt(0)
        verify(control("itemShop/ClickBonus/" + card.ShortTitle + "/gives").plainText !== "")
        moveTo("itemShop/ClickBonus/" + card.ShortTitle)
        verify(card.IsSelected)
        wheel("itemShop/workshopItems", 2)
        settle()
        picture("item-shop-click-booster-cards")
        tap("itemShop/close")

        hold("shopItems/click")
        moveTo("quickPanel/M")
        pass(0.1)
        picture("quick-access")
        release(moveTo("hud"))
        settle()
        verify(!shows("itemShop") && !shows("quickPanel"))
        compare(gems(), 40)

        hold("shopItems/click")
        moveTo("quickPanel/S")
        pass(0.1)
        verify(control("shopItems/click/value").text !== "")
        release("quickPanel/S")
        settle()
        verify(!shows("itemShop"))
        compare(ingame.MetaContext.ItemShopContext.ClickBoosterTab.PremiumItems.ContextAt(0).CurrentStock, 0)
        pass(1.1)
        verify(ingame.MetaContext.ItemShopContext.ClickBoosterTabTimeRemaining.QuickAccessActive)
    }

    // A time warp in a workshop that earns nothing yet promises no "+$0"; once a vendor sells, it says what it brings.
    function test_aTimeWarpPromisesMoneyOnlyWhereSomethingIsEarned() {
        playAs({ Level: 3, Vendors: 1, Factories: { Wood: 20 } })
        pass(2)
        verify(ingame.MetaContext.ItemShopContext.TimeWarpEarnsNothing)
        compare(control("shopItems/timeWarp/value").plainText, "")

        tap("board/Wood")
        tap("factoryPanel/vendors/increase")
        tap("factoryPanel/close")
        pass(3)
        verify(!ingame.MetaContext.ItemShopContext.TimeWarpEarnsNothing)
        verify(control("shopItems/timeWarp/value").plainText.startsWith("+$"), control("shopItems/timeWarp/value").plainText)
    }

    // A dot marks a button whose free video has not been looked at: resting on it says so, and leaving ends it there
    // and nowhere else.
    function test_aSideButtonsDotGoesOnceThePointerHasRestedOnIt() {
        playAs(player)
        pass(2)
        const shop = ingame.MetaContext.ItemShopContext
        verify(shop.TimeWarpTab.BlinkButton && shop.ClickBoosterTab.BlinkButton, "the videos are new")
        // The mouse alone, with no button held.
        const rest = target => {
            const point = pointOf(target)
            mouseMove(driver, point.x, point.y)
            pass(1)
        }
        rest("shopItems/timeWarp")
        verify(control("shopItems/timeWarp").tooltip.includes("free video"))
        verify(shop.TimeWarpTab.BlinkButton, "the dot stays while its word is read")
        rest("hud")
        verify(!shop.TimeWarpTab.BlinkButton)
        verify(shop.ClickBoosterTab.BlinkButton, "another button keeps its dot")
    }

    function test_theSpeedBoostPopupSellsADayOfSpeed() {
        playAs(player)
        pass(2)
        tap("shopItems/speed")
        settle()
        picture("speed-boost")
        const before = control("speedBoost/remaining").text
        tap("speedBoost/premium/use")
        settle()
        compare(gems(), 28)
        pass(1)
        verify(control("speedBoost/remaining").text !== before, "the boost shows its new time left")
        tap("speedBoost/close")
        verify(!shows("speedBoost"))

        // The other boosters are a tap away.
        tap("shopItems/speed")
        settle()
        tap("speedBoost/otherBoosters")
        settle()
        verify(!shows("speedBoost"))
        verify(shows("itemShop"))
        compare(ingame.MetaContext.ActivePremiumTab, "TimeWarp")
    }

    function test_theOnScreenOfferLeadsToTheDeal() {
        playAs({ Level: 8, Gems: 40, Deal: "TimeWarpSale" })
        passUntil(() => shows("onScreenOffer"), "the offer")
        picture("on-screen-offer")
        tap("onScreenOffer")
        settle()
        compare(ingame.MetaContext.ActivePremiumTab, "DailyDeal")
        verify(shows("itemShop/dailyDeal/deal"))
        // The deal's words follow a switch of language made while it is on show.
        driver.switchLanguage("German")
        pass(1)
        compare(driver.textsLeftInEnglish(control("itemShop")), [])
        driver.switchLanguage("English")
    }

    function test_anExpeditionOffersTimeWarpsByTheTimeTheySkip() {
        playAs(player)
        pass(2)
        ingame.GameViewContext.ExpeditionContexts.ContextAt(0).OnSelect()
        settle()
        verify(control("expeditionPanel/timeWarp/value").text !== "")
        picture("expedition-time-warp")
        tap("expeditionPanel/timeWarp")
        settle()
        verify(shows("itemShop"))
    }

    function test_theGemShopInvitesToTheOtherGameOnce() {
        playAs(player)
        quit()
        // The constant is kept for the player as it was first read.
        setPreference("TimeToCrossPromo", "1")
        play()
        pass(3)
        tap("hud/gems/moreGems")
        settle()
        tap("gemShop/crossPromo/open")
        settle()
        picture("cross-promo")
        tap("crossPromo/decline")
        settle()
        verify(!shows("crossPromo") && !shows("gemShop/crossPromo"))
        compare(preference("YUXPromoShown"), "0")
    }
}
