import QtQuick
import Journeys
import Wrenfall

Journey {
    name: "Packs"

    // The pack list, where the blueprints tab will hold it.
    Component {
        id: packList

        Rectangle {
            id: gallery

            // Gone when the game quits.
            property var game

            anchors.fill: parent
            anchors.topMargin: 72
            anchors.bottomMargin: 60
            color: Theme.paper

            ContextHolder {
                anchors.fill: parent
                anchors.margins: Theme.padding
                context: gallery.game ? gallery.game.MetaContext : null

                BoosterPackList {}
            }
        }
    }

    // The festivals that a VIP player may ask a pack of, where the blueprint request will hold them.
    Component {
        id: vipGallery

        Rectangle {
            anchors.centerIn: parent
            width: 420
            height: 140
            color: Theme.paper
            border.color: Theme.hairline

            VIPPackSetList {
                id: sets
                anchors.centerIn: parent
                onChosen: index => sets.currentIndex = index
            }
        }
    }

    function showList() {
        ingame.ActiveGameTab = "MetaGame"
        passUntil(() => ingame.MetaContext.BoosterPacks.Count > 0, "the packs")
        return createTemporaryObject(packList, driver, { game: ingame })
    }

    function packIndex(typeId) {
        const packs = ingame.MetaContext.BoosterPacks
        for (let i = 0; i < packs.Count; ++i) {
            if (packs.ContextAt(i).BoosterPackTypeId === typeId)
                return i
        }
        fail("No pack " + typeId)
    }

    function selected() { return ingame.MetaContext.SelectedBoosterPack }

    function waitForAnswer() {
        passUntil(() => !ingame.MetaContext.TransactionInProgress, "the server's answer")
        settle()
    }

    function test_aPackOpensSlotBySlotAndAllAtOnce() {
        playAs({ Items: { TokenApprentice: 10 }, Event: "Running" })
        const list = showList()
        picture("pack-list")
        // The pack grows out of its button, and takes taps once it stands in the middle.
        const button = control("boosterPacks/pack" + packIndex("BoosterPack1") + "/show")
        release(press(button))
        list.visible = false
        const panel = control("boosterPack").parent
        verify(panel.scale < 0.5 && !panel.enabled, "still small")
        const start = panel.mapToItem(button, panel.width / 2, panel.height / 2)
        verify(Math.abs(start.x - button.width / 2) < 40 && Math.abs(start.y - button.height / 2) < 40, "at the button")
        frames(5)
        picture("pack-growing")
        settle()
        compare(panel.scale, 1)
        verify(panel.enabled)
        picture("pack")
        // A change of language under the open pack writes its name and guarantees anew.
        const guarantee = () => selected().Rules.ContextAt(0).Text
        const name = () => selected().BoosterPackName
        const english = name()
        driver.switchLanguage("German")
        verify(guarantee().startsWith("Garantiert"), guarantee())
        verify(name() !== english, name())
        // The bundles' amounts and savings keep inside their cards at the smallest window, whole, in the longer words too.
        driver.resizeWindow(800, 480)
        for (const language of ["French", "German", "Russian", "Italian", "English"]) {
            driver.switchLanguage(language)
            settle()
            for (const bundle of ["smallBundle", "largeBundle", "vipBundle"]) {
                const holder = control("boosterPack/" + bundle)
                const card = holder.children[0]
                for (const part of ["amount", "discount"]) {
                    const item = control("boosterPack/" + bundle + "/" + part)
                    const right = item.mapToItem(card, item.width, 0).x
                    verify(right <= card.width - card.borderWidth, [language, bundle, part, right, card.width].join(" "))
                    compare(cutTexts(item), [], [language, bundle, part].join(" "))
                }
                // A name that wraps in the new words, or no longer does, leaves the button inside its card, and the
                // cards side by side.
                const button = control("boosterPack/" + bundle + (bundle === "vipBundle" ? "/unlock" : "/buy"))
                const bottom = button.mapToItem(card, 0, button.height).y
                verify(bottom <= card.height - card.borderWidth, [language, bundle, bottom, card.height].join(" "))
                compare(holder.y, control("boosterPack/smallBundle").y, language + " " + bundle)
            }
        }
        driver.resizeWindow(1280, 720)
        driver.switchLanguage("English")
        settle()
        verify(guarantee().startsWith("Guaranteed"), guarantee())
        compare(name(), english)
        pass(1)
        compare(driver.runningAnimations(), [], "the sheens over the slots move on the beats")

        tap("boosterPack/slot4/open")
        waitForAnswer()
        verify(!selected().Rewards.ContextAt(4).IsStillHidden)
        compare(selected().Tokens, 9)
        picture("pack-one-open")
        // The tokens, "Discard" and "Open all" stand whole and side by side inside the slots' side, in the longer
        // words too, at both sizes.
        for (const language of ["English", "German", "French", "Spanish", "Italian", "Portuguese", "Russian"]) {
            driver.switchLanguage(language)
            for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
                driver.resizeWindow(size.width, size.height)
                settle()
                const side = control("boosterPack/slotSide")
                let right = 0
                for (const part of ["tokens", "discard", "openAll"]) {
                    const item = control("boosterPack/" + part)
                    const what = [language, size.width, part].join(" ")
                    const left = item.mapToItem(side, 0, 0).x
                    verify(left >= right, what + " at " + left + " after " + right)
                    right = left + item.width
                    verify(right <= side.width, what + " ends at " + right + " in " + side.width)
                    compare(cutTexts(item), [], what)
                    if (part !== "tokens")
                        compare(item.width, item.implicitWidth, what + " keeps its own width")
                }
            }
        }
        driver.switchLanguage("English")

        tap("boosterPack/odds")
        waitForAnswer()
        control("packOdds/odds")
        picture("pack-odds")
        tap("packOdds/close")
        verify(!shows("packOdds"))

        // The tokens count down to what is left, through the answer that brings the pack anew.
        release(press("boosterPack/openAll"))
        const counts = []
        for (let i = 0; i < 10 || ingame.MetaContext.TransactionInProgress; ++i) {
            verify(i < 300, "the server's answer")
            pass(0.03, 0.03)
            counts.push(Number(control("boosterPack/tokens").text))
        }
        verify(counts.some(count => count > 1 && count < 9), "counted: " + counts)
        waitForAnswer()
        verify(!shows("boosterPack/openAll"))
        compare(selected().Tokens, 1)
        pass(1)
        compare(control("boosterPack/tokens").text, "1")
        picture("pack-all-open")

        tap("boosterPack/discard")
        waitForAnswer()
        compare(selected().TokensToOpenAll, 9)
        tap("boosterPack/close")
        verify(!shows("boosterPack"))
        verify(!ingame.MetaContext.BlockGameInput)
    }

    // A pack that is opened another way, as an event's tokens do, grows out of the middle, not out of the button
    // that opened a pack before, though that button is still in sight.
    function test_aPackOpenedWithoutItsButtonGrowsOutOfTheMiddle() {
        playAs({ Items: { TokenApprentice: 10 }, Event: "Running" })
        showList()
        const button = control("boosterPacks/pack" + packIndex("BoosterPack1") + "/show")
        tap(button)
        tap("boosterPack/close")
        verify(!shows("boosterPack"))

        ingame.MetaContext.OpenBoosterPack("BoosterPack1")
        const panel = control("boosterPack").parent
        verify(panel.scale < 0.5, "still small")
        const start = panel.mapToItem(null, panel.width / 2, panel.height / 2)
        const near = (a, b) => Math.abs(a - b) < 40
        verify(near(start.x, driver.width / 2) && near(start.y, driver.height / 2), "in the middle, not at the button")
        settle()
        compare(panel.scale, 1)
    }

    // Each answer brings the pack anew; the popup stands as it was, and only its closing shrinks it into its button.
    function test_aPackStandsWhileItsSlotsOpenAndShrinksBackIntoItsButton() {
        playAs({ Items: { TokenApprentice: 10 }, Event: "Running" })
        const list = showList()
        const button = control("boosterPacks/pack" + packIndex("BoosterPack1") + "/show")
        tap(button)
        // The list stands in for the blueprints page, but lies over the popup.
        list.visible = false
        const scales = []
        release(press("boosterPack/slot4/open"))
        for (let i = 0; i < 10 || ingame.MetaContext.TransactionInProgress; ++i) {
            verify(i < 300, "the server's answer")
            pass(0.03, 0.03)
            scales.push(control("boosterPack").parent.scale)
        }
        verify(!selected().Rewards.ContextAt(4).IsStillHidden)
        compare(Math.min(...scales), 1, "the pack stays open while its slot opens")

        release(press("boosterPack/close"))
        pass(0.1, 0.05)
        verify(shows("boosterPack"), "it shrinks before it goes")
        const panel = control("boosterPack").parent
        verify(panel.scale > 0 && panel.scale < 1, "shrinking")
        const at = panel.mapToItem(button, panel.width / 2, panel.height / 2)
        const middle = driver.mapToItem(button, driver.width / 2, driver.height / 2)
        const distance = (p) => Math.hypot(p.x - button.width / 2, p.y - button.height / 2)
        verify(distance(at) < distance(middle), "on its way to the button")
        settle()
        verify(!shows("boosterPack"))
        verify(!ingame.MetaContext.BlockGameInput)
    }

    function test_aSlotForGemsIsChargedAtTheSalePrice() {
        playAs({ Gems: 3, Event: "Running", Deal: "BlueprintSale", VipPoints: 500 })
        const list = showList()
        tap("boosterPacks/pack" + packIndex("BoosterPack1") + "/show")
        list.visible = false
        verify(control("boosterPack/slot0/openWithGems/listPrice").visible)
        picture("pack-sale")
        tap("boosterPack/slot0/openWithGems")
        if (shows("spendConfirmation"))
            tap("spendConfirmation/confirm")
        waitForAnswer()
        verify(!selected().Rewards.ContextAt(0).IsStillHidden)
        passUntil(() => ingame.MetaContext.IAPPopupContext.PremiumCurrency === 0, "the gems spent")
    }

    function test_theFestivalsPackComesFirst() {
        playAs({ Event: "Review" })
        const list = showList()
        verify(ingame.MetaContext.BoosterPacks.ContextAt(0).BoosterPackTypeId.startsWith("Event"))
        picture("pack-list-event")
        tap("boosterPacks/pack0/show")
        list.visible = false
        control("boosterPack")
        picture("pack-event")
        tap("boosterPack/close")

        // The trophy room has not listed its festivals yet.
        createTemporaryObject(vipGallery, driver)
        verify(!shows("vipPackSets/EventHarvest"))
        picture("vip-pack-sets")
    }
}
