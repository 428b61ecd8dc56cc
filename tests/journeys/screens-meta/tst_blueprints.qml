import QtQuick
import Journeys

Journey {
    name: "Blueprints"

    readonly property var meta: ingame ? ingame.MetaContext : null
    readonly property var screen: meta ? meta.BlueprintsContext : null

    function openTab() {
        tap("tabs/MetaGame")
        pass(1)
    }

    // The shown row of that product and stage with the most levels.
    function row(name, stage) {
        const rows = screen.Blueprints
        for (let i = 0; i < rows.Count; ++i) {
            const entry = rows.ContextAt(i)
            if (entry.Name === name && (stage === undefined || entry.Stage === stage))
                return entry
        }
        return null
    }

    function count(name, stage) {
        let found = 0
        const rows = screen.Blueprints
        for (let i = 0; i < rows.Count; ++i)
            found += rows.ContextAt(i).Name === name && rows.ContextAt(i).Stage === stage ? 1 : 0
        return found
    }

    function woodPrice() {
        const units = ingame.CoreGameViewContext.FactoryContexts
        for (let i = 0; i < units.Count; ++i) {
            if (units.ContextAt(i).Name === "Wood")
                return units.ContextAt(i).FactoryContext.StorageContext.Price
        }
        fail("No wood")
    }

    function serverLevel(name) {
        const owned = serverRecord().Blueprints
        let best = 0
        for (const id in owned)
            best = owned[id].Name === name ? Math.max(best, owned[id].UpgradeLevel) : best
        return best
    }

    function test_aNewPlayerSeesLockedBlueprintsAndTeasers() {
        playAs({ Level: 5, Factories: { Wood: 3 } })
        openTab()
        verify(row("Wood").UpgradeLevel > 0)
        compare(row("Club").UpgradeLevel, -1)
        compare(row("Club").TeaserText, "TeaserInfoDefault")
        picture("blueprints-new")
        tap("blueprintList/Club")
        verify(!shows("blueprintDetails/upgrade") && !shows("blueprintDetails/sell"))
        picture("blueprints-locked")

        tap("loreConversion/convert")
        verify(shows("loreConversion/levelTooLow") && shows("loreConversion/noEffect"))
        picture("lore-conversion-early")
    }

    function test_aSetShowsItsOwnBlueprints() {
        playAs({ Level: 20, Factories: { Wood: 30, Club: 20, Rawhide: 10 } })
        openTab()
        tap("blueprintSets/sets")
        tap("options/option2")
        settle()
        compare(screen.SetName, "Leather")
        verify(row("Rawhide") !== null && row("Wood") === null)
        picture("blueprints-set")
    }

    function test_anUpgradeShowsAtOnceRaisesThePriceAndSurvivesARestart() {
        playAs({ Level: 20, Lore: 5000, Factories: { Wood: 30, Club: 20 } })
        const before = woodPrice()
        openTab()
        tap("blueprintList/Wood_I")
        picture("blueprints-selected")
        const lore = meta.AvailableLore
        const price = row("Wood").UpgradePrice
        tap("blueprintDetails/upgrade")
        frames(1)
        compare(row("Wood").UpgradeLevel, 2)
        compare(meta.AvailableLore, lore - price)
        passUntil(() => serverLevel("Wood") === 2, "the server to take the upgrade")
        compare(serverRecord().CurrentLore, lore - price)

        tap("tabs/CoreGame")
        pass(1)
        verify(woodPrice() > before)

        restart()
        passUntilRunning()
        openTab()
        compare(row("Wood").UpgradeLevel, 2)
    }

    function test_aRefusedUpgradeGivesLevelAndLoreBack() {
        playAs({ Level: 20, Lore: 5000, Factories: { Wood: 30 } })
        openTab()
        tap("blueprintList/Wood_I")
        const lore = meta.AvailableLore
        answer("/updateblueprint", 422, '{"errorMessage": "That is not the price"}')
        tap("blueprintDetails/upgrade")
        frames(1)
        compare(row("Wood").UpgradeLevel, 2)
        passUntil(() => row("Wood") && row("Wood").UpgradeLevel === 1, "the upgrade to be undone")
        compare(meta.AvailableLore, lore)
        compare(serverLevel("Wood"), 1)
        picture("blueprints-refused")
    }

    function test_offlineNothingChangesAndTheGameSaysWhy() {
        playAs({ Level: 20, Lore: 5000, Factories: { Wood: 30 }, Blueprints: [{ Name: "Wood" }] })
        openTab()
        tap("blueprintList/Wood_I")
        // The game knows itself offline when the network clock next fails.
        backendDown()
        pass(305)
        const lore = meta.AvailableLore
        tap("blueprintDetails/sell")
        verify(screen.CurrentSelection.ShowConfirmSell)
        for (const button of ["upgrade", "sell", "merge"]) {
            tap("blueprintDetails/" + button)
            verify(/cannot be reached/.test(meta.TransactionMessage), button + ": " + meta.TransactionMessage)
            picture("blueprints-offline")
            meta.OnCloseFail()
            pass(1)
        }
        compare(row("Wood").UpgradeLevel, 1)
        compare(count("Wood", "I"), 2)
        compare(meta.AvailableLore, lore)
        verify(!meta.MergeBlueprintPopup)
    }

    function test_severalSpareBlueprintsAreSoldTogether() {
        playAs({ Level: 20, Factories: { Wood: 30 }, Blueprints: [{ Name: "Wood", Count: 3 }] })
        openTab()
        press("blueprintList/Wood_I")
        pass(1.2, 0.05)
        release("blueprintList/Wood_I")
        settle()
        verify(meta.BlueprintEditMode)
        // The first box tapped after the hold is marked.
        tap("blueprintList/markForSale")
        compare(screen.MultiSellCount, 1)
        tap("editBar/selectAll")
        // One of the four is in use, so three are for sale.
        compare(screen.MultiSellCount, 3)
        const reward = screen.MultiSellReward
        const lore = serverRecord().CurrentLore
        picture("blueprints-edit")
        tap("editBar/sellSelected")
        verify(screen.ShowConfirmMultiSell)
        tap("editBar/sellSelected")
        passUntil(() => count("Wood", "I") === 1, "the sold blueprints to go")
        compare(serverRecord().CurrentLore, lore + reward)
        compare(meta.AvailableLore, lore + reward)

        tap("editBar/endEditMode")
        verify(!meta.BlueprintEditMode)
        tap("blueprintList/Wood_I")
        verify(!control("blueprintDetails/sell").usable)
    }

    function test_theHintToSellSeveralComesWithTheTabUntilItIsClosed() {
        playAs({ Level: 20, Factories: { Wood: 30 }, Blueprints: [{ Name: "Wood", Count: 3 }] })
        openTab()
        pass(0.5)
        verify(shows("multiSellHint"))
        picture("blueprints-hint")
        // Once in, it has a strip of its own below the page, however many lines its words take.
        pass(1)
        for (const language of ["English", "German", "French", "Spanish", "Italian", "Portuguese", "Russian"]) {
            driver.switchLanguage(language)
            for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
                driver.resizeWindow(size.width, size.height)
                settle()
                const page = control("blueprintsTab/blueprints"), hint = control("multiSellHint")
                const pageBottom = page.mapToItem(null, 0, page.height).y
                const hintTop = hint.mapToItem(null, 0, 0).y
                verify(pageBottom <= hintTop, [language, size.width, pageBottom, hintTop].join(" "))
            }
        }
        driver.switchLanguage("English")
        tap("tabs/CoreGame")
        pass(0.5)
        verify(!shows("multiSellHint"))

        openTab()
        pass(0.5)
        tap("multiSellHint/close")
        pass(1.2)
        verify(!shows("multiSellHint"))
        tap("tabs/CoreGame")
        openTab()
        pass(1.2)
        verify(!shows("multiSellHint"), "a closed hint stays away")
    }

    function test_twoEqualBlueprintsMergeAndSplitAgain() {
        playAs({ Level: 20, Gems: 200, Factories: { Wood: 30 }, Blueprints: [{ Name: "Wood" }] })
        openTab()
        tap("blueprintList/Wood_I")
        tap("blueprintDetails/merge")
        verify(meta.MergeBlueprintPopup)
        verify(!control("mergeBlueprint/confirm").usable)
        picture("merge")
        tap("mergeBlueprint/partners/Wood_I")
        verify(screen.CurrentMergeSelection !== null)
        verify(screen.CurrentMergePreview.CurrentRevenue.indexOf("/") > 0)
        picture("merge-preview")
        tap("mergeBlueprint/confirm")
        passUntil(() => row("Wood", "II") !== null, "the merged blueprint")
        compare(count("Wood", "I"), 0)
        compare(screen.CurrentSelection, row("Wood", "II"))

        tap("blueprintDetails/split")
        verify(row("Wood", "II").ShowConfirmSplit)
        picture("split")
        tap("blueprintDetails/split")
        passUntil(() => count("Wood", "I") === 2, "the two blueprints back")
        verify(serverRecord().Inventory.PremiumCurrency < 200)
    }

    function test_aThousandStepsOfLoreRaiseTheRate() {
        playAs({ Level: 25, Lore: 100, AlltimeLore: 90000, Factories: { Wood: 30 } })
        openTab()
        const rate = serverRecord().PointsToLore
        tap("loreConversion/convert")
        verify(meta.MetaResetPopup)
        picture("lore-conversion")
        tap("loreConversion/convertFree")
        passUntil(() => ingame.ActiveGameTab === "CoreGame", "the workshop")
        passUntil(() => !meta.TransactionInProgress, "the answer")
        verify(serverRecord().PointsToLore > rate)
        openTab()
        verify(meta.CurrentPointsToLoreConversion.startsWith(String(serverRecord().PointsToLore)))
    }

    function test_aHardResetStartsANewGameAtTheNextStart() {
        playAs({ Level: 20, Lore: 5000, Factories: { Wood: 30 } })
        meta.OnHardResetClicked()
        settle()
        verify(!control("hardReset/confirm").usable)
        picture("hard-reset")
        tap("hardReset/confirmBox")
        picture("hard-reset-ticked")
        tap("hardReset/confirm")
        passUntil(() => meta.TransactionPopup, "the message")
        verify(/progress is deleted/.test(meta.TransactionMessage), meta.TransactionMessage)
        picture("hard-reset-done")
        pass(11)
        verify(driver.quitRequested)

        restart()
        passUntilRunning()
        verify(ingame.IsGuestUser)
        verify(ingame.CoreGameViewContext.FTUEContext.TutorialIncomplete)
    }

    function test_aFailedHardResetKeepsTheGame() {
        playAs({ Level: 20, Lore: 5000, Factories: { Wood: 30 } })
        answer("/hardreset", 500, '{"errorMessage": "down"}')
        meta.OnHardResetClicked()
        settle()
        tap("hardReset/confirmBox")
        tap("hardReset/confirm")
        passUntil(() => meta.TransactionPopup, "the message")
        verify(/nothing was deleted/.test(meta.TransactionMessage), meta.TransactionMessage)
        verify(!meta.TransactionInProgress && ingame.Running)
        picture("hard-reset-failed")
        pass(12)
        verify(!driver.quitRequested)
        compare(serverRecord().CoreGame.Level, 20)
    }

    // The festivals' cards of a pack list, in the list's order.
    function packCards(list) {
        const found = []
        const walk = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.selected !== undefined && child.objectName !== "")
                    found.push(child)
                else
                    walk(child)
            }
        }
        walk(list)
        return found.sort((first, second) => first.x - second.x)
    }

    function test_aTopVipAsksForAPackOnceAWeek() {
        playAs({ Level: 20, VipPoints: 6000, Factories: { Wood: 30 } })
        openTab()
        const request = screen.BlueprintRequest
        passUntil(() => request.RequestAvailable, "the request")
        scrollTo(control("packRequest"))
        compare(control("packRequest/requestPack").reason, "")
        const cards = packCards(control("packRequest/packEvents"))
        verify(cards.length > 1 && cards.length === request.PackEvents.length, request.PackEvents)
        tap(cards[1])
        compare(request.ActiveSetIndex, 1)
        compare(request.ChoosenEvent, request.PackEvents[1])
        verify(cards[1].selected && !cards[0].selected)
        picture("pack-request")
        tap("packRequest/requestPack")
        verify(!request.RequestAvailable)
        compare(request.TimeAmount, 7 * 86400)
        passUntil(() => sent("/save").length > 0, "the save")
        picture("pack-requested")
    }

    function test_theBoosterPackHintStaysUntilThePlayerHasReadIt() {
        playAs({ Level: 20, Lore: 5000, AlltimeLore: 5000, Factories: { Wood: 30 } })
        openTab()
        passUntil(() => meta.BoosterPacks.Count > 0, "the packs")
        verify(control("loreConversion/loreEarned").text.indexOf("5,000") >= 0)
        scrollTo(control("newBoosterHint"))
        picture("booster-pack-hint")
        tap("newBoosterHint/dismissHint")
        verify(!meta.NewBoosterPopup)
        verify(!shows("newBoosterHint"))
    }

    function test_theColumnScrollsToTheLastPackAndBack() {
        playAs({ Level: 20, Factories: { Wood: 30 } })
        openTab()
        passUntil(() => meta.BoosterPacks.Count > 2, "the packs")
        const packs = control("boosterPacks")
        compare(packs.range, 0, "the packs scroll with the column, never inside it")
        let column = packs.parent
        while (!(column instanceof Flickable))
            column = column.parent

        // The wheel over the packs moves the column, down to the whole of the last pack, made once it is shown.
        wheel("boosterPacks", -40)
        settle()
        const last = control("boosterPacks/pack" + (meta.BoosterPacks.Count - 1))
        const bottom = last.mapToItem(column, 0, last.height).y
        verify(Math.abs(bottom - column.height) < 1, bottom + " against " + column.height)
        picture("booster-packs-last")
        const over = last.mapToItem(driver, last.width / 2, last.height / 2)
        mouseWheel(driver, over.x, over.y, 0, 120 * 40)
        settle()
        compare(column.contentY, 0)
    }

    function test_twoHundredAndFiftyBlueprintsFitTheList() {
        playAs({ Level: 20, Factories: { Wood: 30 }, Blueprints: [{ Name: "Wood", Count: 249 }] })
        openTab()
        verify(meta.TooManyBlueprints)
        picture("blueprints-full")
        // The set's score keeps inside its box in the narrow column, in the longer words too.
        driver.resizeWindow(800, 480)
        for (const language of ["French", "German", "Russian", "English"]) {
            driver.switchLanguage(language)
            settle()
            const score = control("setScore")
            // Its column is the box's inside, within the padding.
            const right = score.x + score.width
            verify(right <= score.parent.width + 0.5, [language, right, score.parent.width].join(" "))
            compare(cutTexts(score), [], language)
        }
        driver.resizeWindow(1280, 720)
        settle()
        wheel("blueprintList", -60)
        settle()
        picture("blueprints-full-scrolled")
    }
}
