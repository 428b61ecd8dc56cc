import QtQuick
import Journeys
import Wrenfall

// A new player's first minutes, by taps and drags alone, up to the second level and on.
Journey {
    name: "FirstTenMinutes"

    function view() { return ingame.GameViewContext }
    function money() { return view().VisibleMoney.VisibleMoney }

    // Sells what the open panel holds, time and again, until the condition holds. Without a panel, a tap on that
    // product opens one.
    function sellUntil(condition, what, limitSeconds, product) {
        for (let passed = 0; passed < limitSeconds && !condition(); passed += 2) {
            pass(2, 0.25)
            if (product && !shows("factoryPanel"))
                tap("board/" + product)
            if (shows("factoryPanel/sellAll") && control("factoryPanel/sellAll").usable)
                tap("factoryPanel/sellAll")
        }
        verify(condition(), "Sold in vain for " + what)
    }

    function factory(product) {
        for (let i = 0; i < view().FactoryContexts.Count; ++i) {
            if (view().FactoryContexts.ContextAt(i).Name === product)
                return view().FactoryContexts.ContextAt(i)
        }
        return null
    }

    // The middle of a unit on the board, or none.
    function unitAt(product) {
        const unit = driver.find("board/" + product)
        return unit && unit.mapToItem(driver, unit.width / 2, unit.height / 2)
    }

    // Not under the bars, the side panel or a factory's panel.
    function onOpenBoard(point) { return point.x > 460 && point.x < driver.width - 20 && point.y > 100 && point.y < driver.height - 100 }

    // A point of the board from which a drag by that much pans it, and moves no unit.
    function emptyBoardPoint(dx, dy) {
        const units = []
        for (let i = 0; i < view().FactoryContexts.Count; ++i) {
            const at = unitAt(view().FactoryContexts.ContextAt(i).Name)
            if (at)
                units.push(at)
        }
        for (let y = 120; y < driver.height - 100; y += 40) {
            for (let x = 480; x < driver.width - 20; x += 40) {
                const free = units.every(unit => Math.hypot(unit.x - x, unit.y - y) > 80)
                if (free && onOpenBoard(Qt.point(x + dx, y + dy)))
                    return Qt.point(x, y)
            }
        }
        return null
    }

    // Opens the product's panel by a tap on its unit, and pans the board first if the unit lies out of sight.
    function select(product) {
        const selected = view().SelectedFactoryContext
        if (selected && selected.Name === product && shows("factoryPanel"))
            return true
        let at = unitAt(product)
        if (at && !onOpenBoard(at)) {
            if (shows("factoryPanel/close"))
                tap("factoryPanel/close")
            at = unitAt(product)
            const goal = Qt.point(driver.width * 0.7, driver.height * 0.3)
            const from = emptyBoardPoint(goal.x - at.x, goal.y - at.y)
            if (from)
                drag(from, goal.x - at.x, goal.y - at.y)
            at = unitAt(product)
        }
        if (!at || !onOpenBoard(at))
            return false
        tap(at)
        return shows("factoryPanel")
    }

    // Sells the arrows, and buys levels of wood, and of arrows while they have fewer, until there is that much money.
    function growUntil(amount, limitSeconds) {
        for (let passed = 0; passed < limitSeconds && money() < amount; passed += 3) {
            pass(3, 0.25)
            for (const product of ["Arrows", "Wood"]) {
                if (!select(product))
                    continue
                if (product === "Arrows" && shows("factoryPanel/sellAll") && control("factoryPanel/sellAll").usable)
                    tap("factoryPanel/sellAll")
                const worth = product === "Wood" || factory("Arrows").Level < factory("Wood").Level
                if (worth && money() < amount && shows("factoryPanel/buy") && control("factoryPanel/buy").affordable)
                    tap("factoryPanel/buy")
            }
        }
        verify(money() >= amount, "Grew in vain to " + amount)
    }

    // Each of the expected events, in this order, among those tracked: an entry is a name, or a name with the start
    // of its data.
    function verifyInOrder(events, expected, what) {
        let from = 0
        for (const entry of expected) {
            const prefix = entry.includes(" ") ? entry : entry + " "
            const at = events.findIndex((event, index) => index >= from && (event === entry || event.startsWith(prefix)))
            verify(at >= 0, what + ": " + entry + " after " + (from > 0 ? events[from - 1] : "the start") + " in " + events.join(", "))
            from = at + 1
        }
    }

    function step(name) { return "FTUE_" + name }

    readonly property var shopItems: ["shopItems/timeWarp", "shopItems/speed", "shopItems/click", "shopItems/vendor",
                                      "shopItems/research", "shopItems/offline", "shopItems/lore"]

    // The offers and the shop's items whose dots call for a look now.
    function callingDots() {
        return ["hubPromoButton"].concat(shopItems).filter(path => shows(path + "/dot"))
    }

    // The shop's items with a free video that the player has not looked at yet, from the top.
    function itemsWithNews() {
        return shopItems.filter(path => shows(path) && control(path).offersVideo)
    }

    // Once nothing else asks for the player, the shop's items call one at a time from the top: a look at the one that
    // calls hands the call to the next.
    function verifyTheItemsCallOneAtATime() {
        const waiting = itemsWithNews()
        verify(waiting.length >= 2, "items to call in turn: " + waiting)
        compare(callingDots().filter(path => path.startsWith("shopItems/")), waiting.slice(0, 1), "the top one calls")
        moveTo(waiting[0])
        pass(1)
        moveTo(control("board"))
        pass(1)
        compare(itemsWithNews(), waiting.slice(1), "looked at: " + waiting[0])
        compare(callingDots().filter(path => path.startsWith("shopItems/")), waiting.slice(1, 2), "the next one calls")
    }

    function verifyTheTutorialTracked() {
        verifyInOrder(tracked("app-events"), ["Intro_FirstStart", "tutorial_begin"], "the first start")
        verifyInOrder(tracked().filter(event => !event.startsWith("FirstSessionStep")), [
            "tutorial_begin", step("Start"), step("Speedup"), step("SellStorage"), step("Upgrade"),
            'ProductUnlocked_CoreGame_Club {"Level":1}', step("BuyClub"), step("DragUnits"),
            'ProductUnlocked_CoreGame_Arrows {"Level":1}', step("BuyArrows"), "tutorial_complete", step("LevelUp")
        ], "the tutorial")
        verify(tracked().filter(event => event.startsWith(step(""))).every(event => event.includes('"SecondsSinceLastTime":')),
               "the tutorial's steps carry their time")
        verifyInOrder(tracked("analytics", "property"), ['GameProgress {"value":"FirstStart"}'], "the first start's screen")
    }

    // A player's level-up reports the reward that the server then hands out; a guest's reports the reset done here.
    function verifyTheLevelUpTracked(expected) {
        const events = tracked()
        verifyInOrder(events.slice(Math.max(0, events.findIndex(event => event.startsWith(step("LevelUp"))))), [expected],
                      "the level-up")
    }

    // Neither the stand-ins nor the hub's event tracking ever hear the player's secrets.
    function verifyNoSecretTracked() {
        const secrets = ["AUTH_TOKEN", "VESSAHUB_AUTH_TOKEN"].map(key => preference(key)).filter(secret => secret)
        verify(secrets.length > 0, "a token to look for")
        const journal = readFile("tracking.jsonl")
        verify(journal, "the stand-ins' journal")
        const hubEvents = sent("trackevent").map(request => request.body)
        verify(hubEvents.length > 0, "events sent to the hub")
        for (const secret of secrets)
            verify(!journal.includes(secret) && !hubEvents.some(body => body.includes(secret)), "a token in an event")
    }

    function playTheTutorial() {
        start()
        tap("consent/generic")
        passUntil(() => root.IsGameRunning, "the game to run", 60)
        pass(6)
        picture("first-speed-up")
        verify(shows("factoryPanel/speedUp/tapHint"), "a hand shows where to tap")
        compare(driver.runningAnimations(), [], "it taps on the beats, and a game that waits for the player rests")

        tap("factoryPanel/speedUp")
        const wood = view().SelectedFactoryContext
        passUntil(() => control("factoryPanel/sellAll").usable, "the first wood", 60)
        tap("factoryPanel/sellAll")
        picture("first-sell")
        // Selling by hand is no income per minute; without a vendor the money shows no "+$0" under it.
        compare(control("money").caption, "")
        sellUntil(() => control("factoryPanel/buy").affordable, "a level of wood", 300)
        tap("factoryPanel/buy")
        compare(wood.Level, 2)
        picture("first-buy")

        sellUntil(() => shows("sidePanel/researchs/Club/action") && control("sidePanel/researchs/Club/action").affordable,
                  "the club", 600)
        picture("first-club-offered")
        tap("sidePanel/researchs/Club/action")
        pass(1)
        picture("first-club")

        drag("board/Club", -60, 110)
        pass(1)
        picture("first-club-dragged")

        sellUntil(() => shows("sidePanel/researchs/Arrows/action") && control("sidePanel/researchs/Arrows/action").affordable,
                  "the arrows", 900, "Club")
        tap("sidePanel/researchs/Arrows/action")
        pass(1)
        picture("first-arrows")
        // A stranger looks at the bonuses, leaves the side panel there, and folds it away to see the whole board.
        tap("sidePanel/tabs/Multipliers")
        tap("drawer/fold")
        pass(1)
        verify(!shows("sidePanel/tabs"))

        growUntil(10000, 3600)
        pass(1)
        picture("first-ten-thousand")
        // Past its goal the bar says what the points bring, not "4 / 4".
        compare(control("hud/points").text, "4 points: level 2 ready")
    }

    // It opens by itself with the world map behind it. Put off, it is one tap away on the map or in the bar.
    function levelUpScreen() {
        pass(6)
        if (shows("levelUpScreen"))
            return control("levelUpScreen")
        tap(shows("worldmap") ? "worldmap/map/area1/level" + view().MoveAlongContext.Level : "hud/levelUp")
        return control("levelUpScreen")
    }

    function playOnAtLevelTwo(who) {
        passUntil(() => root.IsGameRunning && ingame.GameViewContext, "the second run", 30)
        pass(2)
        compare(view().MoveAlongContext.Level, 2)
        verify(!shows("levelUpScreen"))
        verify(shows("sidePanel/researchs"), "the empty board's next step shows in the side panel")
        picture(who + "-second-run")
        // The server's workshop starts with the wood to build, and the guest's with the wood built. On the empty
        // board a hand points at the build, and nothing else calls.
        if (shows("sidePanel/researchs/Wood/action")) {
            verify(shows("sidePanel/researchs/Wood/action/tapHint"), "a hand on the first build")
            compare(callingDots(), [], "calls on an empty board")
            tap("sidePanel/researchs/Wood/action")
            verify(!shows("sidePanel/researchs/Wood/action/tapHint"))
        }
        pass(1)
        compare(factory("Wood").Level, 1)
        verify(select("Wood"))
        tap("factoryPanel/speedUp")
        passUntil(() => control("factoryPanel/sellAll").usable, "wood at level 2", 60)
        const before = money()
        tap("factoryPanel/sellAll")
        pass(2)
        verify(money() > before)
    }

    // A segment cut by the frame's edge shows its chance inside the frame; its picture and amount stand there too.
    function verifyEverySliceInReachNamesItsReward() {
        const frame = control("levelUpScreen/scale/window")
        const frameStart = frame.mapToItem(null, 0, 0).x, frameEnd = frame.mapToItem(null, frame.width, 0).x
        const within = item => {
            const middle = item.mapToItem(null, item.width / 2, 0).x
            return middle > frameStart && middle < frameEnd
        }
        let slices = 0
        const labels = control("levelUpScreen/scale/labels").children
        for (let i = 0; i < labels.length; ++i) {
            const parts = {}
            for (let j = 0; j < labels[i].children.length; ++j)
                parts[labels[i].children[j].objectName] = labels[i].children[j]
            if (!parts.chance || !parts.chance.visible || !within(parts.chance))
                continue
            ++slices
            for (const name of ["icon", "amount"]) {
                verify(parts[name].visible, name + " beside " + parts.chance.text)
                verify(within(parts[name]), name + " of " + parts.chance.text + " within reach")
            }
        }
        verify(slices >= 2, "the frame holds " + slices + " rewards")
    }

    function within(item, area) {
        const box = item.mapToItem(driver, 0, 0, item.width, item.height)
        const room = area.mapToItem(driver, 0, 0, area.width, area.height)
        return box.left >= room.left && box.right <= room.right && box.top >= room.top && box.bottom <= room.bottom
    }

    // In the smallest window the club is built while the wood's panel has moved the view; when the tutorial then asks
    // for the club to be dragged, the view is back, and the club stands whole in it, above the wren's words.
    function test_theUnitToDragIsInSightInASmallWindow() {
        start()
        driver.resizeWindow(800, 480)
        tap("consent/generic")
        passUntil(() => root.IsGameRunning, "the game to run", 60)
        pass(6)
        tap("factoryPanel/speedUp")
        sellUntil(() => control("factoryPanel/buy").affordable, "a level of wood", 300)
        tap("factoryPanel/buy")
        sellUntil(() => shows("sidePanel/researchs/Club/action") && control("sidePanel/researchs/Club/action").affordable,
                  "the club", 600)
        tap("sidePanel/researchs/Club/action")
        passUntil(() => view().FTUEContext.InstructionText === "FTUE_DragUnits", "the step that asks for a drag", 10)
        pass(1)
        const club = control("board/Club")
        for (const part of [club, control("board/Club/level")])
            verify(within(part, control("board")), "the club's " + (part === club ? "disc" : "level") + " is in view")
        verify(!shows("factoryPanel"))
        drag("board/Club", -60, -60)
        passUntil(() => view().FTUEContext.InstructionText !== "FTUE_DragUnits", "the drag to count", 5)

        // The arrows are built from the club's panel, and open their own; once it closes, all three are in sight.
        tap("board/Club")
        sellUntil(() => shows("sidePanel/researchs/Arrows/action") && control("sidePanel/researchs/Arrows/action").affordable,
                  "the arrows", 900, "Club")
        tap("sidePanel/researchs/Arrows/action")
        pass(1)
        tap("factoryPanel/close")
        pass(1)
        for (const product of ["Wood", "Club", "Arrows"])
            verify(within(control("board/" + product + "/level"), control("board")), product + " is in view")
    }

    function test_withTheBackend() {
        playTheTutorial()
        verifyTheTutorialTracked()
        passUntil(() => !ingame.IsGuestUser, "the registration", 60)
        levelUpScreen()
        picture("first-level-up")
        verifyEverySliceInReachNamesItsReward()
        // Put off, it leaves the player on the board with the tutorial's last words, which point at the button.
        tap("levelUpScreen/later")
        verify(!shows("worldmap"), "back on the board")
        verify(control("tutorial").speaking, "the tutorial's last words")
        // What came up with the end of the introduction keeps still while the wren's words point at the level-up.
        if (shows("factoryPanel"))
            tap("factoryPanel/close")
        verify(shows("shopItems"))
        compare(callingDots(), [], "calls beside the wren's words")
        // A pointer that passes over the items meanwhile has seen no dot, and takes none away.
        const waiting = itemsWithNews()
        for (const path of waiting) {
            moveTo(path)
            pass(1)
        }
        moveTo(control("board"))
        pass(1)
        compare(itemsWithNews(), waiting, "the held-back calls after the pointer passed")
        picture("first-level-up-put-off")
        tap("tutorial/skip")
        verify(!control("tutorial").speaking)
        picture("first-words-read")
        verifyTheItemsCallOneAtATime()
        tap("hud/levelUp")

        tap("levelUpScreen/roll")
        // While the slot flips through other rewards, no amount is shown that the player could take for the prize.
        passUntil(() => control("levelUpScreen/rolled/glow").visible, "the slot's last flip", 5)
        compare(control("levelUpScreen/rolled/rewardAmount").opacity, 0)
        pass(4)
        compare(control("levelUpScreen/rolled/rewardAmount").opacity, 1)
        const levelUp = view().MoveAlongContext
        verify(!levelUp.ShowResetSummary, "a reward was rolled")
        const reward = levelUp.CurrentRewardEntry.RewardType
        const loreBefore = ingame.MetaContext.AvailableLore
        picture("first-level-up-rolled")

        tap("levelUpScreen/take")
        picture("first-level-up-options")
        tap("levelUpScreen/plain/levelUp")
        playOnAtLevelTwo("player")
        verifyTheLevelUpTracked("LevelResetReward")
        verify(serverRecord().CurrentLore > 0, "the lore of " + reward)
        compare(ingame.MetaContext.AvailableLore, serverRecord().CurrentLore, "the top bar shows the new lore")
        compare(serverRecord().CoreGame.Level, 2)
        verifyNoSecretTracked()

        // The button stays in the bar, but steps back and says why: gold would read as "do it again now".
        const again = control("hud/levelUp")
        compare(again.kind, GameButton.Quiet)
        compare(again.tooltip, Loca.phrase("LevelUpButtonNothingYet"))
        // With nothing to gain, the screen says so before the roll button is touched, asks on it, and lets the
        // player go.
        tap("hud/levelUp")
        verify(view().MoveAlongContext.BringsNothing)
        verify(shows("levelUpScreen/rollWarning"))
        const notice = control("levelUpScreen/emptyWarning/text").text
        verify(notice.startsWith("This level-up brings nothing: +0 points and +0 lore"), notice)
        const roll = control("levelUpScreen/roll")
        const rollAt = roll.mapToItem(null, roll.width / 2, roll.height / 2)
        const laterBefore = control("levelUpScreen/later")
        const laterAt = laterBefore.mapToItem(null, laterBefore.width / 2, laterBefore.height / 2)
        tap("levelUpScreen/roll")
        verify(shows("levelUpScreen/emptyWarning/rollAnyway"))
        verify(control("levelUpScreen/emptyWarning/text").text.endsWith("or roll anyway."))
        picture("player-empty-level-up")
        // A second tap where the roll button was, or a tap where "Not now" was, rolls nothing.
        const later = control("levelUpScreen/later")
        verify(later.contains(later.mapFromItem(null, rollAt.x, rollAt.y)), "not now is where the roll was")
        verify(later.contains(later.mapFromItem(null, laterAt.x, laterAt.y)), "not now is where it was")
        tap("levelUpScreen/later")
        verify(!shows("levelUpScreen/emptyWarning/rollAnyway"))
        compare(control("levelUpScreen/emptyWarning/text").text, notice, "the notice stays while the roll is offered")
        verify(shows("levelUpScreen/roll"))
        back()
        verify(!shows("levelUpScreen"), "the back key leaves a level-up that was not rolled")
        compare(serverRecord().CoreGame.RewardIndex, -1, "nothing was rolled")
    }

    function test_offlineAsAGuest() {
        settings({ Offline: true })
        playTheTutorial()
        verify(ingame.IsGuestUser)
        levelUpScreen()
        compare(view().MoveAlongContext.CurrentRewardEntry.RewardType, "Lore")
        verify(!shows("levelUpScreen/roll"), "a guest rolls nothing")
        picture("guest-level-up")

        tap("levelUpScreen/take")
        picture("guest-level-up-options")
        tap("levelUpScreen/plain/levelUp")
        playOnAtLevelTwo("guest")
        verifyTheLevelUpTracked('LevelReset {"AdditionalLevels":1,')

        // The guest's level-up has no roll to hold it back: one that brings nothing says so on the screen.
        tap("hud/levelUp")
        verify(shows("levelUpScreen/emptyWarning"))
        picture("guest-empty-level-up")
        back()
        verify(!shows("levelUpScreen"))
    }
}
