import QtQuick
import Journeys
import Wrenfall

// Escape closes what lies on top, one layer a press, and never what lies behind it.
Journey {
    name: "BackKey"

    function test_theUpsellOverTheGemShopOverTheShopClosesOneAtATime() {
        playAs({ Level: 3, Gems: 11, Event: "Running" })
        pass(2)
        tap("tabs/EventGame")
        settle()
        tap("hud/gems/moreGems")
        verify(shows("gemShop/packages"))
        verify(shows("itemShop"), "the gems' shop lies over the shop's free gems")
        tap("gemShop/packages/tier1")
        verify(shows("conversionPromo"), "the upsell")

        back()
        verify(!shows("conversionPromo"))
        verify(shows("gemShop/packages"), "the gem shop stays")
        verify(ingame.MetaContext.BlockGameInput, "and still holds the board")
        back()
        verify(!shows("gemShop/packages"))
        verify(shows("itemShop"), "the shop stays")
        back()
        verify(!shows("itemShop"))
        compare(ingame.ActiveGameTab, "EventGame", "nothing behind the shop was touched")
        verify(!shows("quitHint"))
        verify(!driver.quitRequested)
    }

    function gemShopOverTheShop() {
        playAs({ Level: 3, Gems: 11 })
        pass(2)
        tap("hud/gems/moreGems")
    }

    function upsellOverTheGemShop() {
        gemShopOverTheShop()
        tap("gemShop/packages/tier1")
    }

    function pack(gems) {
        playAs({ Level: 5, Gems: gems ?? 0, Items: { TokenApprentice: gems ? 0 : 2 } })
        pass(2)
        ingame.ActiveGameTab = "MetaGame"
        passUntil(() => ingame.MetaContext.BoosterPacks.Count > 0, "the packs")
        ingame.MetaContext.OpenBoosterPack("BoosterPack1")
        settle()
    }

    function oddsOverAPack() {
        pack()
        tap("boosterPack/odds")
        // The pack's clouds drift on, so the odds' easing in is waited for by the clock.
        pass(0.5, 0.05)
    }

    function gemShopOverAPack() {
        pack()
        ingame.MetaContext.OnIAPClicked()
        settle()
    }

    function spendConfirmationOverAPack() {
        pack(50)
        tap("boosterPack/slot0/openWithGems")
    }

    function levelUpOverTheMap() {
        playAs({ Level: 3, Points: 3, Money: 1e6, Factories: { Wood: 20 } })
        pass(2)
        tap("hud/levelUp")
    }

    // Whichever way the upper one closes, the lower one is left on top: it holds the board, and the back key is its.
    function test_whatLiesBelowAClosedPopupAnswersTheBackKey_data() {
        const stacks = [
            { name: "gem shop over the shop", open: gemShopOverTheShop, upper: "gemShop", lower: "itemShop" },
            { name: "upsell over the gem shop", open: upsellOverTheGemShop, upper: "conversionPromo",
              lower: "gemShop/packages" },
            { name: "odds over a pack", open: oddsOverAPack, upper: "packOdds", lower: "boosterPack" },
            { name: "gem shop over a pack", open: gemShopOverAPack, upper: "gemShop", lower: "boosterPack" },
            { name: "spend confirmation over a pack", open: spendConfirmationOverAPack, upper: "spendConfirmation",
              lower: "boosterPack" },
            // Before its roll the level-up leaves only by the back key, or the buttons that decide.
            { name: "level-up over the map", open: levelUpOverTheMap, upper: "levelUpScreen", lower: "worldmap",
              ways: ["back"] },
        ]
        const rows = []
        for (const stack of stacks) {
            for (const way of stack.ways ?? ["back", "close", "backdrop"])
                rows.push(Object.assign({ tag: stack.name + " by " + way, way: way }, stack))
        }
        return rows
    }

    function test_whatLiesBelowAClosedPopupAnswersTheBackKey(data) {
        data.open()
        verify(shows(data.upper + "/panel"), data.upper)
        verify(shows(data.lower), data.lower)
        const tab = ingame.ActiveGameTab
        if (data.way === "back")
            back()
        else if (data.way === "close")
            tap(data.upper + "/close")
        else {
            tap(Qt.point(4, driver.height / 2))
        }
        verify(!shows(data.upper + "/panel"), "the upper one closed")
        verify(shows(data.lower), "the lower one stays")
        verify(ingame.MetaContext.BlockGameInput || ingame.GameViewContext.PopupContext.BlockGameInput
               || ingame.GameViewContext.PopupContext.Worldmap, "and holds the board")

        back()
        verify(!shows(data.lower), "the back key closes the lower one")
        compare(ingame.ActiveGameTab, tab, "and nothing behind it")
        verify(!shows("quitHint"))
    }
}
