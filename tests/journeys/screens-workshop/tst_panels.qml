import QtQuick
import Journeys
import Wrenfall

Journey {
    name: "Panels"

    // Selects a factory as a tap on its unit does, wherever that stands.
    function open(product) {
        const units = ingame.GameViewContext.FactoryContexts
        for (let i = 0; i < units.Count; ++i) {
            if (units.ContextAt(i).Name === product) {
                units.ContextAt(i).OnSelect()
                pass(1)
                return units.ContextAt(i)
            }
        }
        fail("No factory makes " + product)
    }

    function hold(button) {
        press(button)
        pass(0.4, 0.05)
    }

    function releaseOn(target) {
        release(moveTo(target))
        settle()
    }

    function test_theTutorialUnlocksOneButtonAfterAnother() {
        play()
        pass(6)
        verify(!control("factoryPanel/sellAll").usable && !control("factoryPanel/buy").usable)
        verify(!shows("sidePanel") && !shows("factoryPanel/close") && !shows("factoryPanel/vendors"))
        picture("factory-tutorial")

        tap("factoryPanel/speedUp")
        verify(control("factoryPanel/sellAll").usable && !control("factoryPanel/buy").usable)
        const wood = ingame.GameViewContext.SelectedFactoryContext
        passUntil(() => wood.StorageContext.SellAllPrice >= wood.ConstructionContext.Price, "enough wood", 300)
        tap("factoryPanel/sellAll")
        tap("factoryPanel/buy")
        verify(shows("sidePanel/researchs/Club/action") && !shows("sidePanel/scientists"))
        picture("side-tutorial")
    }

    function test_aSaleIsNotExplainedAwayUnderThePointerThatMadeIt() {
        // A bow waits long for its wood and arrows, so its storage stays empty after the sale.
        playAs({ Level: 2, Factories: { Wood: 1, Arrows: 1, Bow: 1 } })
        const bow = open("Bow")
        passUntil(() => bow.StorageContext.Amount >= 1, "a bow in stock", 120)
        const sell = pointOf("factoryPanel/sellAll")
        mouseMove(driver, sell.x, sell.y)
        tap(sell)
        // A window hands a resting pointer's hover again to what changed under it, as this move does.
        mouseMove(driver, sell.x, sell.y)
        pass(0.4, 0.05)
        verify(!control("factoryPanel/sellAll").usable, "the stock is sold")
        verify(!shows("tooltip"), "no bubble says the storage is empty over the sale just made")

        // Coming back to the empty button explains it, and so does a tap on it.
        const away = pointOf("factoryPanel/speedUp")
        mouseMove(driver, away.x, away.y)
        frames(2)
        mouseMove(driver, sell.x, sell.y)
        pass(0.4, 0.05)
        compare(control("tooltip/text").plainText, "The storage is empty. It fills as the factory works.")
        mouseMove(driver, away.x, away.y)
        frames(2)
        tap(sell)
        verify(shows("tooltip"))
    }

    function test_aTapPutsItsTooltipAwayOnlyUntilThePointerLeaves() {
        playAs({ Level: 8 })
        tap("hud/levelUp")
        // The pointer rests on the help button a while before it taps it.
        const help = pointOf("levelUpScreen/help")
        mouseMove(driver, help.x, help.y)
        pass(1.5, 0.05)
        const name = control("levelUpScreen/help").accessibleName
        compare(control("tooltip/text").plainText, name)
        tap("levelUpScreen/help")
        verify(!shows("tooltip"), "the help it opened is not explained over")
        verify(control("levelUpScreen/help").hovered)

        mouseMove(driver, help.x - 200, help.y + 200)
        frames(2)
        verify(!control("levelUpScreen/help").hovered, "the shade goes with the pointer")
        mouseMove(driver, help.x, help.y)
        pass(0.5, 0.05)
        compare(control("tooltip/text").plainText, name, "back on the button, its tooltip comes again")
    }

    function test_aControlUnderAPopupIsShadedOnlyWhereThePointerIsOnceThePopupGoes() {
        playAs({ Level: 8 })
        const button = control("hud/levelUp")
        const spot = pointOf(button)
        mouseMove(driver, spot.x, spot.y)
        pass(1.5, 0.05)
        tap(spot)
        verify(shows("levelUpScreen"))
        verify(!button.hovered, "the popup over it has the pointer")

        // Closed by its cross, the pointer is on the cross and not on the button.
        tap("levelUpScreen/close")
        if (shows("levelUpScreen"))
            tap("levelUpScreen/close")
        passUntil(() => !shows("levelUpScreen"), "the level-up closed", 2)
        frames(2)
        verify(!button.hovered, "no shade is left on the button the popup covered")

        // Closed by the back key over a pointer that rests on the button, the button has it again.
        tap(spot)
        mouseMove(driver, spot.x, spot.y)
        pass(1.5, 0.05)
        back()
        if (shows("levelUpScreen"))
            back()
        passUntil(() => !shows("levelUpScreen"), "the level-up closed", 2)
        frames(2)
        verify(button.hovered, "the button under the resting pointer is shaded")
    }

    function test_aFingerOnAControlThatCannotBeUsedIsAnsweredAndTheAnswerStays() {
        playAs({ Level: 2, Factories: { Wood: 1, Arrows: 1, Bow: 1 } })
        open("Bow")
        verify(!control("factoryPanel/sellAll").usable, "nothing in stock yet")
        const sell = pointOf("factoryPanel/sellAll")
        const finger = touchEvent(driver)
        finger.press(0, driver, sell.x, sell.y).commit()
        frames(1)
        finger.release(0, driver, sell.x, sell.y).commit()
        frames(1)
        compare(control("tooltip/text").plainText, "The storage is empty. It fills as the factory works.")
        pass(1, 0.05)
        verify(shows("tooltip"), "a finger lifted is no pointer that leaves")
        verify(!control("factoryPanel/sellAll").hovered && !control("factoryPanel/sellAll").down,
               "a finger leaves no shade behind")
    }

    function test_aLateWorkshopFitsItsPanels() {
        playAs({ Level: 40, Money: 4.8e25, Vendors: 30, Scientists: 250,
                 Factories: { Wood: 420, Club: 135, Arrows: 120, Rawhide: 300, Leather: 150, "Copper Ore": 260,
                              "Copper Ingots": 125 } })
        pass(5)
        // A sum this long takes the short form: three digits at most before the exponent.
        const money = control("money/amount").text
        verify(/^\$\d{1,3}\.\dE\d+$/.test(money), money)
        open("Wood")
        hold("factoryPanel/vendors/increase")
        releaseOn("amounts/Max")
        compare(ingame.GameViewContext.VendorContext.VendorsAvailable, 0)
        picture("factory-late-supplier")
        open("Copper Ingots")
        picture("factory-late")
    }

    function test_holdingBuyOffersMoreLevels() {
        playAs({ Level: 2, Money: 9000, Factories: { Wood: 1 } })
        const wood = open("Wood")
        tap("factoryPanel/buy")
        compare(wood.Level, 2)

        // In the smallest window the amounts of a hire lie beside the side panel, in the window and off its controls.
        driver.resizeWindow(800, 480)
        settle()
        hold("sidePanel/scientists/hire")
        const amounts = control("amounts")
        const bubble = amounts.mapToItem(driver, 0, 0, amounts.width, amounts.height)
        for (const path of ["sidePanel", "drawer/fold", "factoryPanel"]) {
            const other = control(path)
            const box = other.mapToItem(driver, 0, 0, other.width, other.height)
            verify(bubble.x >= box.x + box.width || bubble.x + bubble.width <= box.x
                   || bubble.y >= box.y + box.height || bubble.y + bubble.height <= box.y,
                   "the amounts lie over " + path)
        }
        verify(bubble.x + bubble.width <= 800 && bubble.y + bubble.height <= 480, "the amounts leave the window")
        pictureAsIs("hire-holding-800")
        releaseOn("factoryPanel/title")
        driver.resizeWindow(1280, 720)
        settle()
        hold("factoryPanel/buy")
        moveTo("amounts/Ten")
        compare(wood.ConstructionContext.NumLevelUps, 10)
        pictureAsIs("factory-holding-1280")
        releaseOn("amounts/Ten")
        compare(wood.Level, 12)

        hold("factoryPanel/buy")
        releaseOn("factoryPanel/title")
        compare(wood.Level, 12, "released outside")

        hold("factoryPanel/buy")
        releaseOn("factoryPanel/buy")
        compare(wood.Level, 13, "released on the button itself")

        hold("factoryPanel/buy")
        goAway(0)
        verify(!shows("amounts"))
        releaseOn("factoryPanel/buy")
        compare(wood.Level, 13, "the focus was lost meanwhile")

        hold("factoryPanel/buy")
        releaseOn("amounts/Max")
        verify(wood.Level > 13)
        ingame.MetaContext.OptionsContext.OnSoundOn()
        takeSounds()
        tap("factoryPanel/buy")
        compare(takeSounds(), ["Fail"])
    }

    function test_aFactoryIsRunFromItsPanel() {
        playAs({ Level: 5, Vendors: 1, Factories: { Wood: 24, Club: 4, Arrows: 6, Bow: 12 } })
        const arrows = open("Arrows")
        const plus = control("factoryPanel/vendors/increase")
        verify(plus.affordable, "a free vendor can be placed")
        tap(plus)
        compare(arrows.StorageContext.PlacedVendors, 1)
        tap("factoryPanel/autoBuild/increase")
        compare(arrows.ConstructionContext.AutoBuild, 1)
        // Without a free vendor both pluses look spent, and say where one is hired.
        verify(!plus.affordable, "no vendor is free")
        verify(plus.tooltip.includes("Vendors tab"), plus.tooltip)
        tap(plus)
        verify(shows("sidePanel/vendors/hire"), "without a free vendor, the way to hire one opens")
        compare(arrows.StorageContext.PlacedVendors, 1)
        const stallPlus = control("sidePanel/stall/increase")
        verify(!stallPlus.affordable && stallPlus.tooltip !== "", "the Vendors tab's plus looks spent too")
        picture("factory-vendors")

        tap("factoryPanel/consumers/Bow")
        pass(1)
        compare(control("factoryPanel/title").text, "Bow")
        tap("sidePanel/tabs/Products")
        picture("factory-two-inputs")
        // The state of a factory that waits, beside its heading or on a line of its own, leaves a gap above its inputs.
        for (const language of ["English", "German", "Russian"]) {
            driver.switchLanguage(language)
            for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
                driver.resizeWindow(size.width, size.height)
                settle()
                const state = control("factoryPanel/state")
                const inputs = control("factoryPanel/inputs")
                const bottom = state.mapToItem(driver, 0, state.height).y
                const top = inputs.mapToItem(driver, 0, 0).y
                verify(bottom + 3 <= top, language + " at " + size.width + ": " + bottom + " against " + top)
            }
            // The research still needed is written anew in the language's own way of grouping digits.
            const needs = control("sidePanel/researchs/Copper Ore/state").text
            compare(needs.includes("1,815"), language === "English", needs)
        }
        driver.switchLanguage("English")

        driver.resizeWindow(800, 480)
        pass(1)
        tap("factoryPanel/toggleStats")
        verify(shows("factoryPanel/stored") && !shows("factoryPanel/sellAll"))
        picture("factory-stats")
        verify(shows("factoryPanel/stored") && shows("factoryPanel/sellAll"), "a wide panel has both")

        // On a small screen the panel keeps clear of the side panel's fold handle, which would hide its title.
        for (const product of ["Arrows", "Bow"]) {
            open(product)
            settle()
            const handle = control("fold"), panel = control("factoryPanel")
            const handleEnd = handle.mapToItem(null, handle.width, 0).x
            verify(panel.mapToItem(null, 0, 0).x >= handleEnd, product + "'s panel starts at "
                   + panel.mapToItem(null, 0, 0).x + ", the handle ends at " + handleEnd)
        }
        const bow = open("Bow")
        tap("factoryPanel/pause")
        verify(bow.ProductionContext.ProductionDisabled)
        tap("factoryPanel/settings")
        tap("factoryPanel/startVendors/increase")
        compare(bow.ConstructionContext.StartVendors, 1)
        tap("factoryPanel/sellFromStorage")
        verify(control("factoryPanel/sellFromStorage").checked, "vendors keep selling from storage")
        tap("factoryPanel/downgrade/sell")
        picture("factory-settings")
        tap("factoryPanel/downgrade/confirm")
        compare(bow.Level, 11)
        // Tapped again later, the factory opens on its work, with the sale at hand, whichever page was left open.
        back()
        settle()
        verify(!shows("factoryPanel"), "the back key closes the panel")
        open("Bow")
        verify(shows("factoryPanel/sellAll") && !shows("factoryPanel/downgrade/sell"), "the panel opened on its settings")
        tap("factoryPanel/settings")
        open("Arrows")
        verify(shows("factoryPanel/sellAll"), "another factory's panel opened on the settings left open")
    }

    // The back of the panel has room for a line or two of each setting's explanation; the rest waits under the
    // pointer that rests on the words, where a reader looks for it.
    function test_aSettingCutShortIsReadWholeUnderThePointer() {
        playAs({ Level: 5, Factories: { Wood: 24, Club: 4 } })
        open("Club")
        tap("factoryPanel/settings")
        settle()
        const words = control("factoryPanel/startVendorsSetting/text")
        verify(words.truncated, "the explanation fits the panel: nothing to show")
        const at = words.mapToItem(null, 20, words.height / 2)
        mouseMove(driver, at.x, at.y)
        pass(0.5, 0.05)
        compare(control("tooltip/text").plainText, Loca.phrase("FactoryStartVendorsText"))
        mouseMove(driver, 1, 1)
        pass(0.5, 0.05)
        verify(!shows("tooltip"))

        // A finger, which rests nowhere, has the whole sentence from a tap on the words.
        const finger = touchEvent(driver)
        finger.press(0, driver, at.x, at.y).commit()
        pass(0.05, 0.05)
        finger.release(0, driver, at.x, at.y).commit()
        pass(0.1, 0.05)
        compare(control("tooltip/text").plainText, Loca.phrase("FactoryStartVendorsText"))
        tap("factoryPanel/downgrade/text")
        settle()

        // Words that fit say nothing more over themselves.
        const whole = control("factoryPanel/downgrade/text")
        verify(!whole.truncated)
        const there = whole.mapToItem(null, 20, whole.height / 2)
        mouseMove(driver, there.x, there.y)
        pass(0.5, 0.05)
        verify(!shows("tooltip"))
    }

    // The sign beside a cycle's figures explains their brackets without covering them, stacked in a narrow panel too.
    function test_theBracketsAreExplainedOffTheirFigures() {
        playAs({ Level: 3, Vendors: 1, Factories: { Wood: 1 } })
        const wood = open("Wood")
        passUntil(() => wood.StorageContext.Amount >= 20, "a stock", 300)
        // One vendor sells more than a cycle of one level makes, the rest out of the stock.
        tap("factoryPanel/vendors/increase")
        passUntil(() => wood.StorageContext.FlowNote !== "", "sales out of storage")
        const box = item => {
            const at = item.mapToItem(null, 0, 0)
            return Qt.rect(at.x, at.y, item.width, item.height)
        }
        const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height
                                  && b.y < a.y + a.height
        for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
            driver.resizeWindow(size.width, size.height)
            settle()
            // A small window shows the figures in place of the storage, at a tap.
            if (!shows("factoryPanel/stored"))
                tap("factoryPanel/toggleStats")
            tap("factoryPanel/flowNote")
            const tip = box(control("tooltip"))
            for (const figure of ["sold", "used", "stored"]) {
                if (!shows("factoryPanel/" + figure))
                    continue
                const shown = box(control("factoryPanel/" + figure))
                verify(!overlap(tip, shown), figure + " at " + size.width + ": " + shown + " under " + tip)
            }
        }
    }

    // A panel moves the view to show its unit beside it; closing it gives the player's view back, unless the player
    // moved the view meanwhile.
    function test_aClosedPanelGivesTheViewBack() {
        playAs({ Level: 5, Factories: { Wood: 24, Club: 4, Arrows: 6, Bow: 12 } })
        driver.resizeWindow(800, 480)
        settle()
        const camera = ingame.GameViewContext.Board.Camera
        const near = (a, b) => Math.abs(a.x - b.x) < 0.5 && Math.abs(a.y - b.y) < 0.5
        // A copy: the bound point itself follows the camera.
        const view = () => Qt.point(camera.CurrentPosition.x, camera.CurrentPosition.y)
        const before = view()
        let moved = ""
        for (const product of ["Wood", "Club", "Arrows", "Bow"]) {
            open(product)
            settle()
            if (!near(camera.CurrentPosition, before)) {
                moved = product
                break
            }
            tap("factoryPanel/close")
            settle()
        }
        verify(moved !== "", "some panel moves the view")
        tap("factoryPanel/close")
        settle()
        verify(near(camera.CurrentPosition, before), "back at " + before + ", not " + camera.CurrentPosition)

        open(moved)
        settle()
        keyClick(Qt.Key_Plus)
        settle()
        const zoomed = view()
        tap("factoryPanel/close")
        settle()
        verify(near(camera.CurrentPosition, zoomed), "the player's own view stays")
    }

    // A switch to the other workshop closes the panel of the one left: that one gets back the view the player had
    // before the panel, and the board shown keeps its own view, both ways.
    function test_aPanelClosedByTheOtherWorkshopLeavesItsView() {
        playAs({ Level: 5, Factories: { Wood: 24, Club: 4 }, Event: "Running", EventFactories: { Wheat: 1 } })
        const near = (a, b) => Math.abs(a.x - b.x) < 0.5 && Math.abs(a.y - b.y) < 0.5
        const view = () => {
            const at = ingame.GameViewContext.Board.Camera.CurrentPosition
            return Qt.point(at.x, at.y)
        }
        tap("tabs/EventGame")
        passUntil(() => ingame.GameViewContext === ingame.EventGameViewContext, "the event workshop")
        settle()
        const eventView = view()
        tap("tabs/CoreGame")
        settle()
        const wood = pointOf("board/Wood")
        drag(Qt.point(wood.x + 150, wood.y + 200), 60, 90)
        const coreView = view()
        verify(!near(coreView, eventView), "the core's view differs from the event's")
        open("Wood")
        settle()
        verify(!near(view(), coreView), "the panel moves the view")
        tap("tabs/EventGame")
        settle()
        compare(ingame.GameViewContext, ingame.EventGameViewContext)
        verify(near(view(), eventView), "the event's view " + eventView + ", not " + view())

        open("Wheat")
        settle()
        verify(!near(view(), eventView), "the panel moves the view")
        tap("tabs/CoreGame")
        settle()
        compare(ingame.GameViewContext, ingame.CoreGameViewContext)
        verify(near(view(), coreView), "the core's view " + coreView + ", not " + view())
        tap("tabs/EventGame")
        settle()
        verify(near(view(), eventView), "the event's view " + eventView + ", not " + view())
    }

    function test_aProductIsResearchedAndBuilt() {
        playAs({ Level: 3, Money: 9000, Scientists: 1, Factories: { Wood: 5, Club: 1 } })
        const research = ingame.GameViewContext.ResearchContext
        tap("sidePanel/scientists/hire")
        compare(research.ResearchPointCount, 2)
        picture("side-products")

        passUntil(() => research.Researchs.ContextAt(0).IsDeployable, "the research", 300)
        const product = research.Researchs.ContextAt(0).Name
        tap("sidePanel/researchs/" + product + "/action")
        pass(1)
        compare(control("factoryPanel/title").text, product)
        verify(!shows("sidePanel/researchs/" + product))

        tap("sidePanel/chooseProducts")
        tap("sidePanel/allProducts/Bow/enabled")
        picture("side-choose")
        tap("sidePanel/chooseProducts")
        verify(!shows("sidePanel/researchs/Bow"))

        tap("sidePanel/tabs/AutoBuild")
        verify(shows("sidePanel/scientists"), "auto-build is still locked")
        tap("sidePanel/tabs/Vendors")
        tap("sidePanel/vendors/hire")
        compare(control("sidePanel/available/count").text, "1")
    }

    // A price that cannot be paid yet flashes, and says so in words.
    function test_aBuildThatCannotBePaidSaysWhatItCosts() {
        playAs({ Level: 3, Money: 10, Scientists: 2, Factories: { Wood: 5, Club: 1 } })
        const research = ingame.GameViewContext.ResearchContext
        passUntil(() => research.Researchs.Count > 0 && research.Researchs.ContextAt(0).IsDeployable, "the research", 300)
        const product = research.Researchs.ContextAt(0)
        verify(!product.HasEnoughMoney)
        const button = control("sidePanel/researchs/" + product.Name + "/action")
        verify(!button.affordable)
        verify(!shows("toast"))
        tap(button)
        verify(shows("toast"), "the tap is answered")
        compare(control("toast").text, Loca.format("KitCannotAffordFormat", Loca.money(product.DeployPrice)))
        verify(shows("sidePanel/researchs/" + product.Name), "nothing was built")
        pictureAsIs("side-build-too-dear")
    }

    function test_aTapJustAfterTheRowsMovedStartsNoOtherResearch() {
        playAs({ Level: 3, Money: 1e6, Scientists: 3, Factories: { Wood: 5, Club: 1 } })
        const research = ingame.GameViewContext.ResearchContext
        const active = () => {
            for (let i = 0; i < research.Researchs.Count; ++i) {
                if (research.Researchs.ContextAt(i).IsActiveResearch)
                    return research.Researchs.ContextAt(i).Name
            }
            return ""
        }
        passUntil(() => research.Researchs.ContextAt(0).IsDeployable, "the first research", 600)
        pass(1)
        const researching = active()
        const aim = moveTo("sidePanel/researchs/Rawhide/action")

        // The finished row leaves, and the one below takes the place that the player aims at.
        research.Researchs.ContextAt(0).OnButtonClicked()
        frames(2)
        verify(control("sidePanel/researchs/Copper Ore/action").contains(
                   control("sidePanel/researchs/Copper Ore/action").mapFromItem(driver, aim.x, aim.y)),
               "the row below moved up")
        tap(aim)
        compare(active(), researching)

        pass(1)
        tap(aim)
        compare(active(), "Copper Ore")
    }

    function test_anotherResearchSaysItTakesTheScientistsOffTheFirst() {
        playAs({ Level: 3, Money: 0, Scientists: 1, Factories: { Wood: 5, Club: 1 } })
        const research = ingame.GameViewContext.ResearchContext
        if (research.ActiveResearch !== "Arrows")
            tap("sidePanel/researchs/Arrows/action")
        compare(research.ActiveResearch, "Arrows")
        verify(!shows("sidePanel/researchs/Arrows/action"))

        const other = control("sidePanel/researchs/Rawhide/action")
        compare(other.text, "Switch")
        verify(other.tooltip.indexOf("Arrows") >= 0, other.tooltip)
        picture("side-research-switch")
        tap("sidePanel/researchs/Rawhide/action")
        compare(research.ActiveResearch, "Rawhide")
        compare(control("sidePanel/researchs/Arrows/action").text, "Switch")
    }

    function test_multipliersAndLayouts() {
        playAs({ Level: 5, Money: 0, Factories: { Wood: 1 } })
        tap("sidePanel/tabs/Multipliers")
        tap("multipliers/Income")
        tap("multipliers/Click_Output")
        verify(shows("Click_Output/details") && !shows("Income/details"))
        picture("side-multipliers")

        tap("sidePanel/tabs/AutoBuild")
        compare(ingame.GameViewContext.MultiplierContext.CurrentDetails, null)
        picture("side-build-empty")
        open("Wood")
        hold("factoryPanel/autoBuild/increase")
        releaseOn("amounts/Ten")
        tap("sidePanel/preset0/save")
        picture("preset-confirmation")
        tap("presetConfirmation/confirm")
        verify(shows("sidePanel/preset0/load") && shows("sidePanel/preset1/vip"))
        picture("side-build")

        tap("sidePanel/preset0/clear")
        tap("presetConfirmation/confirm")
        verify(!shows("sidePanel/preset0/load"))
        tap("sidePanel/autoBuild")
        compare(ingame.GameViewContext.AutoBuildContext.NextBuild, "")
    }
}
