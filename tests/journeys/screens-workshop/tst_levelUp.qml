import QtQuick
import Journeys
import Wrenfall

Journey {
    name: "LevelUp"

    readonly property var lateWorkshop: ({ Wood: 420, Club: 135, Arrows: 120, Bow: 90, Rawhide: 300, Leather: 150,
                                           Boots: 80, "Copper Ore": 260, "Copper Ingots": 125, Clay: 60 })

    function levelUp() { return ingame.GameViewContext.MoveAlongContext }

    function test_aRolledRewardIsGrantedAndSurvivesARestart() {
        playAs({ Level: 7, Points: 5, Money: 3e12, Gems: 200, Factories: lateWorkshop })
        pass(1)
        picture("workshop-late")
        tap("hud/levelUp")
        tap("levelUpScreen/scale/rewardGems")
        compare(levelUp().TargetReward.RewardType, "Gems")
        eachRewardIsNamedOnce("aimed")
        tap("levelUpScreen/help")
        picture("level-up-late")
        tap("levelUpScreen/help")

        tap("levelUpScreen/roll")
        // The slot's last flip ends with a gleam across it.
        // Caught as it enters, it crosses the slot while the smaller picture is taken.
        const gleamEnters = () => {
            const glow = control("levelUpScreen/rolled/glow")
            return glow.visible && glow.x + glow.width / 2 - 26 > 15
        }
        passUntil(gleamEnters, "the gleam", 4)
        picture("level-up-spin")
        pass(4)
        const rolled = levelUp().CurrentReward
        const reward = levelUp().CurrentRewardEntry.RewardType
        verify(rolled > 0)
        picture("level-up-late-rolled")
        namesStayInTheirRoom()
        eachRewardIsNamedOnce("rolled")

        restart()
        passUntilRunning()
        verify(shows("levelUpScreen/rolled"), "the held reward opens the screen")
        compare(levelUp().CurrentReward, rolled)
        compare(levelUp().CurrentRewardEntry.RewardType, reward)
        verify(!shows("levelUpScreen/close"), "a held reward cannot be put off")
        // The frame of a roll held over a restart is not known: nothing speaks of it, and no reward tells a chance
        // from it.
        verify(!shows("levelUpScreen/scale/window"))
        verify(!shows("levelUpScreen/rolledHint"), "no word of a frame that is not shown")
        for (const entry of rewards()) {
            const tooltip = control("levelUpScreen/scale/reward" + entry.RewardType).tooltip
            verify(!/-\d/.test(tooltip), tooltip)
        }

        takeReward()
        // The side panel under the options, whose research has started over, keeps its buttons' words whole.
        for (const language of ["English", "German", "French", "Spanish", "Italian", "Portuguese", "Russian"]) {
            driver.switchLanguage(language)
            for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
                driver.resizeWindow(size.width, size.height)
                settle()
                compare(cutTexts(control("sidePanel")), [], language + " " + size.width)
            }
        }
        driver.switchLanguage("English")
        picture("level-up-late-options")
        const gems = serverRecord().Gems
        tap("levelUpScreen/plain/levelUp")
        passUntil(() => !shows("levelUpScreen"), "the level-up", 30)
        compare(serverRecord().CoreGame.Level, 8)
        compare(serverRecord().CoreGame.RewardIndex, -1)
        if (reward === "Gems")
            verify(serverRecord().Gems > gems)
    }

    function test_aRefusedLevelUpKeepsItsOptions() {
        playAs({ Level: 3, Points: 4, Money: 1e8, Factories: { Wood: 40, Club: 20, Arrows: 10 } })
        tap("hud/levelUp")
        tap("levelUpScreen/roll")
        // The slot's last flip ends with a gleam across it.
        // Caught as it enters, it crosses the slot while the smaller picture is taken.
        const gleamEnters = () => {
            const glow = control("levelUpScreen/rolled/glow")
            return glow.visible && glow.x + glow.width / 2 - 26 > 15
        }
        passUntil(gleamEnters, "the gleam", 4)
        picture("level-up-spin")
        pass(4)
        takeReward()
        answer("/resetgame", 500, "")
        tap("levelUpScreen/plain/levelUp")
        pass(1)
        tap("transactionMessage/ok")
        verify(shows("levelUpScreen/plain/levelUp"), "the options are back")
        forget("/resetgame")
        const flight = control("levelUpReward")
        verify(!flight.icon.IsFlying, "the reward waits for the level-up")
        tap("levelUpScreen/plain/levelUp")
        passUntil(() => !shows("levelUpScreen"), "the level-up", 30)
        compare(levelUp().Level, 4)
        passUntil(() => flight.icon.IsFlying, "the reward's flight", 2)
        picture("level-up-reward-flies")
        passUntil(() => !flight.icon.IsFlying, "the reward's landing", 3)
    }

    // In every language and at both sizes each reward's amount, and its name where it joins it, stands whole inside
    // its segment, the edge of what is out of reach runs through neither, and each reads on what lies under it.
    function namesStayInTheirRoom() {
        for (const language of ["English", "German", "French", "Spanish", "Italian", "Portuguese", "Russian"]) {
            driver.switchLanguage(language)
            for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
                driver.resizeWindow(size.width, size.height)
                settle()
                const scale = control("levelUpScreen/scale")
                const edge = shows("levelUpScreen/scale/outOfReach") ? control("levelUpScreen/scale/outOfReach").x : -1
                for (const entry of rewards()) {
                    const path = "levelUpScreen/scale/labels/label" + entry.RewardType
                    if (!shows(path + "/amount"))
                        continue
                    const label = control(path), amount = control(path + "/amount")
                    const what = language + " " + size.width + " " + amount.text
                    verify(!amount.truncated, what)
                    const left = amount.mapToItem(scale, (amount.width - amount.contentWidth) / 2, 0).x
                    const right = left + amount.contentWidth
                    verify(left >= label.x - 1 && right <= label.x + label.width + 1, what + " inside its segment")
                    verify(edge < 0 || right <= edge + 1 || left >= edge + 1, what + " clear of the edge at " + edge)
                    // What lies beyond reach is veiled pale: a name there is written in ink, one on its bar in white.
                    const veiled = edge >= 0 && left >= edge - 1
                    verify(Qt.colorEqual(amount.color, veiled ? Theme.ink : Theme.inkLight),
                           what + (veiled ? " in ink on the veil" : " in white on its bar"))
                }
            }
        }
        driver.switchLanguage("English")
    }

    // In every language at both sizes each reward shows its picture once, beside its amount, however many pieces the
    // lines drawn through the bars cut it into (the gold frame's edges, the edge of what is out of reach and the
    // needle): in its widest piece within reach, with its chance beside it, and the others stay bare.
    function eachRewardIsNamedOnce(when) {
        for (const language of ["English", "German", "French", "Spanish", "Italian", "Portuguese", "Russian"]) {
            driver.switchLanguage(language)
            for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
                driver.resizeWindow(size.width, size.height)
                settle()
                const scale = control("levelUpScreen/scale")
                const lines = []
                if (shows("levelUpScreen/scale/window")) {
                    const frame = control("levelUpScreen/scale/window")
                    lines.push(frame.x, frame.x + frame.width)
                }
                const reach = shows("levelUpScreen/scale/outOfReach") ? control("levelUpScreen/scale/outOfReach").x
                                                                       : scale.width
                lines.push(reach)
                if (shows("levelUpScreen/scale/rolledMark")) {
                    const needle = control("levelUpScreen/scale/rolledMark")
                    lines.push(needle.x + needle.width / 2)
                }
                for (const entry of rewards()) {
                    const path = "levelUpScreen/scale/labels/label" + entry.RewardType
                    const icons = []
                    const collect = item => {
                        if (!item.visible)
                            return
                        if (item.objectName === "icon")
                            icons.push(item.mapToItem(scale, item.width / 2, 0).x)
                        for (let i = 0; i < item.children.length; ++i)
                            collect(item.children[i])
                    }
                    collect(control(path))
                    const bar = control("levelUpScreen/scale/reward" + entry.RewardType)
                    const what = [when, language, size.width, entry.RewardType].join(" ")
                    if (bar.width < 24)
                        continue
                    compare(icons.length, 1, what + ": pictures")
                    const cuts = [bar.x, bar.x + bar.width].concat(lines.filter(x => x > bar.x && x < bar.x + bar.width))
                    cuts.sort((a, b) => a - b)
                    const pieces = []
                    for (let i = 0; i + 1 < cuts.length; ++i)
                        pieces.push({ start: cuts[i], end: cuts[i + 1] })
                    const holding = x => pieces.find(piece => x > piece.start && x < piece.end)
                    const named = holding(icons[0])
                    verify(named, what + ": picture on a line")
                    if (shows(path + "/amount")) {
                        const amount = control(path + "/amount")
                        verify(holding(amount.mapToItem(scale, amount.width / 2, 0).x) === named,
                               what + ": amount beside its picture")
                    }
                    if (shows(path + "/chance")) {
                        const chance = control(path + "/chance")
                        verify(holding(chance.mapToItem(scale, chance.width / 2, 0).x) === named,
                               what + ": chance beside its name")
                    }
                    const withinReach = pieces.filter(piece => piece.end <= reach + 1)
                    const widest = Math.max(...withinReach.map(piece => piece.end - piece.start))
                    // The lines are drawn a few pixels either side of the places that divide the bars.
                    if (widest >= 26)
                        verify(named.end <= reach + 1 && named.end - named.start >= widest - 6,
                               [what, "named from", named.start, "to", named.end, "of", widest].join(" "))
                }
            }
        }
        driver.switchLanguage("English")
    }

    function rewards() {
        const list = []
        for (let i = 0; i < levelUp().Rewards.Count; ++i)
            list.push(levelUp().Rewards.ContextAt(i))
        return list
    }

    // The first time a level-up is possible the screen comes up by itself, under a pointer busy with the board: it
    // says why it is there, and a tap at that moment rolls nothing and puts nothing off.
    function test_aScreenThatOpensByItselfSaysWhyAndTakesNoStrayTap() {
        playAs({ Level: 4, Points: 3, Money: 1e9, Factories: { Wood: 30, Club: 12, Arrows: 5 } })
        passUntil(() => shows("levelUpScreen"), "the screen by itself", 10)
        verify(shows("levelUpScreen/openedByItself"))
        // Quick taps, as on the board a moment before: on a reward of the scale, the close button, the roll and
        // "Not now".
        for (const target of ["levelUpScreen/scale/reward" + rewards()[0].RewardType, "levelUpScreen/panel/close",
                              "levelUpScreen/roll", "levelUpScreen/later"])
            release(press(target))
        verify(shows("levelUpScreen"), "a stray tap put nothing off")
        verify(levelUp().ShowResetSummary, "a stray tap rolled nothing")
        verify(levelUp().TargetReward === null, "a stray tap aimed the frame nowhere")
        // The mark that the money passed reads in full, and is no sum that the player holds.
        const progress = control("levelUpScreen/progressInfo").text
        verify(progress.includes("passed the $1,000,000,000 mark"), progress)
        picture("level-up-by-itself")

        // Past that moment a tap beside it, aimed at the board, still does not put it off unseen.
        pass(1)
        tap(Qt.point(12, driver.height / 2))
        verify(shows("levelUpScreen"), "a tap beside it put it off")
        // "Not now" goes back to playing, without the map that only came up behind it.
        tap("levelUpScreen/later")
        verify(!shows("levelUpScreen"))
        verify(!shows("worldmap"), "back on the board")
        verify(shows("board/Wood"))

        // The close button over the map steps back to the map; opened again from there, the screen needs no word why,
        // takes the first tap, and "Not now" leaves the map that the player came from.
        tap("hud/levelUp")
        tap("levelUpScreen/panel/close")
        verify(!shows("levelUpScreen"))
        verify(shows("worldmap"))
        tap("worldmap/map/area1/level4")
        verify(!shows("levelUpScreen/openedByItself"), "opened by a tap on the map")
        tap("levelUpScreen/later")
        verify(!shows("levelUpScreen"))
        tap("worldmap/close")
        tap("hud/levelUp")
        verify(!shows("levelUpScreen/openedByItself"), "opened by a tap, it needs no word why")
        tap("levelUpScreen/roll")
        pass(8)
        verify(!levelUp().ShowResetSummary, "a tap rolls at once")
    }

    // The level-up's lore comes whatever is rolled: the card promises it also with the frame beyond the lore, and a
    // reward of another kind says that it comes on top, as the server grants both; a mark too long to read in full
    // takes the game's short form; a reroll that can only bring the same reward is not sold.
    function test_theLoreComesWhateverIsRolled() {
        playAs({ Level: 4, Points: 2, Money: 1e30, Factories: { Wood: 20, Club: 10 } })
        tap("hud/levelUp")
        const card = control("levelUpScreen/loreGain/amount")
        const lore = levelUp().LoreOnReset
        verify(lore > 0)
        verify(rewards().every(entry => entry.Icon !== "Lore" || entry.Chance === 0), "the frame stands beyond the lore")
        compare(card.text, "+" + Loca.grouped(lore) + " lore")
        picture("level-up-lore-beyond-the-frame")
        const progress = control("levelUpScreen/progressInfo").text
        verify(progress.includes("passed the $1E30 mark"), progress)

        // Aimed at the last reward, the roll lands on it, and a reroll from above could only bring it again.
        const last = rewards()[rewards().length - 1]
        verify(last.Icon !== "Lore", last.RewardType)
        tap("levelUpScreen/scale/reward" + last.RewardType)
        const before = serverRecord().CurrentLore
        tap("levelUpScreen/roll")
        pass(8)
        verify(!shows("levelUpScreen/loreGain"), "the reward says what was won")
        const name = control("levelUpScreen/rolled/rewardName").text
        verify(name.endsWith("on top of the level-up's " + Loca.grouped(lore) + " lore"), name)
        const reroll = control("levelUpScreen/rerollOffer/reroll")
        verify(!reroll.usable && reroll.reason !== "", "no gems for the same reward")
        picture("level-up-reroll-brings-the-same")

        takeReward()
        tap("levelUpScreen/plain/levelUp")
        passUntil(() => !shows("levelUpScreen"), "the level-up", 30)
        compare(serverRecord().CurrentLore, before + lore, "the lore came with the other reward")
    }

    // Short of the next level a level-up banks its points and still empties the workshop: the button does not call
    // for it, the screen says what it brings and what the next level still needs, and the roll asks once.
    function test_aLevelUpShortOfTheNextLevelSaysSoAndAsksBeforeTheRoll() {
        // Level 4 needs 7 points: 1 banked and 3 from the money.
        playAs({ Level: 4, Points: 1, Money: 2e6, Factories: { Wood: 30, Club: 12, Arrows: 5 } })
        pass(1)
        const button = control("hud/levelUp")
        compare(button.kind, GameButton.Quiet, "no call to level up for no level")
        verify(button.tooltip.startsWith("3 more points bring level 5."), button.tooltip)
        tap(button)
        compare(control("levelUpScreen/nextLevel").caption, "3 more points bring level 5")
        const notice = control("levelUpScreen/noLevel/text").text
        verify(notice.includes("Your 4 points are kept toward level 5, which 3 more points bring."), notice)
        picture("level-up-short-of-a-level")
        verify(rewards().some(entry => entry.IsLocked), "a reward lies beyond reach")
        namesStayInTheirRoom()

        tap("levelUpScreen/roll")
        pass(2)
        verify(levelUp().ShowResetSummary, "nothing is rolled unasked")
        verify(shows("levelUpScreen/emptyWarning"))
        verify(!shows("levelUpScreen/noLevel"), "the question takes the notice's place")
        verify(!shows("levelUpScreen/roll"), "a second tap there rolls nothing")
        picture("level-up-short-asks")
        // The player can still back out, and stays on the screen.
        tap("levelUpScreen/later")
        verify(shows("levelUpScreen/roll"))
        verify(!shows("levelUpScreen/emptyWarning"))
        verify(levelUp().ShowResetSummary)

        tap("levelUpScreen/roll")
        tap("levelUpScreen/emptyWarning/rollAnyway")
        pass(8)
        verify(!levelUp().ShowResetSummary, "rolled once confirmed")
        takeReward()
        verify(control("levelUpScreen/plain").caption.startsWith("You stay at level 4"))
        verify(!control("levelUpScreen/skip").caption.includes("go up a level"), "keeping the workshop brings no level")
        tap("levelUpScreen/plain/levelUp")
        passUntil(() => !shows("levelUpScreen"), "the level-up", 30)
        compare(serverRecord().CoreGame.Level, 4)
        compare(serverRecord().CoreGame.Points, 4, "the points are kept toward the next level")
        compare(levelUp().Points, 4)
    }

    // An achievement's news waits while the level-up screen is up, whose first lines it would cover.
    function test_anAchievementsNewsWaitsForTheLevelUpScreen() {
        playAs({ Level: 8, Money: 1e15, Vendors: 9 })
        tap("sidePanel/tabs/Vendors")
        tap("vendors/hire")
        tap("hud/levelUp")
        pass(1)
        verify(!shows("newAchievement"), "no news over the screen")
        pass(6)
        verify(ingame.GameViewContext.AchievementsContext.NewAchievements.Count > 0, "the news waits, not spent unseen")
        tap("levelUpScreen/later")
        passUntil(() => shows("newAchievement"), "the news once the screen is gone", 5)
    }

    // In a small window the reroll's offer comes into view once the roll settles, and the words over the narrow block
    // beyond reach keep their end.
    function test_afterARollInASmallWindowTheRerollShowsWhole() {
        playAs({ Level: 3, Money: 5e5, Gems: 20, Factories: { Wood: 20, Club: 10 } })
        driver.resizeWindow(800, 480)
        frames(2)
        tap("hud/levelUp")
        tap("levelUpScreen/roll")
        tap("levelUpScreen/emptyWarning/rollAnyway")
        pass(8)
        const button = control("levelUpScreen/rerollOffer/reroll")
        let view = button.parent
        while (!(view instanceof Flickable))
            view = view.parent
        const top = button.mapToItem(view, 0, 0).y
        verify(top >= 0 && top + button.height <= view.height, "the reroll's button at " + top + " in " + view.height)
        const label = control("levelUpScreen/scale/outOfReach/label")
        verify(label.width >= label.implicitWidth, label.text + ": " + label.width + " of " + label.implicitWidth)
        picture("level-up-rolled-small")
        driver.resizeWindow(1280, 720)
        frames(2)
    }

    // A roll's answer puts "Take" where the roll was, and taking it shrinks the popup to the ways to start again,
    // whose buttons come to lie where "Take" was. Where the slot does not turn, the second tap of a quick double tap
    // lands on the next button each time: it takes nothing unseen and starts no level-up, and a tap a moment later
    // does what it says.
    function test_aDoubleTapOnTheRollOrOnTakeDoesNothingUnseen() {
        playAs({ Level: 4, Points: 2, Money: 1e10, Gems: 200, Factories: { Wood: 20, Club: 10 } })
        driver.resizeWindow(800, 480)
        ingame.MetaContext.OptionsContext.OnShowAnimationsChanged(false)
        tap("hud/levelUp")
        const roll = control("levelUpScreen/roll")
        const rollAt = roll.mapToItem(null, roll.width / 2, roll.height / 2)
        release(press(roll))
        passUntil(() => !levelUp().ShowResetSummary, "the roll's answer", 0.3)
        const take = control("levelUpScreen/take")
        verify(take.enabled && take.contains(take.mapFromItem(null, rollAt.x, rollAt.y)), "take is where the roll was")
        release(press(take))
        frames(2)
        verify(levelUp().ShowRewardPanel, "the rolled reward stays in view")

        pass(0.5)
        const places = []
        for (let x = 4; x < take.width; x += 8)
            for (let y = 4; y < take.height; y += 8)
                places.push(take.mapToItem(null, x, y))
        release(press(take))
        frames(2)
        verify(levelUp().ShowResetPanel, "a deliberate tap takes it")
        let hit = null
        for (const path of ["plain/levelUp", "boost/boostVideo", "boost/boostGems", "skip/skipGems"]) {
            const button = shows("levelUpScreen/" + path) ? control("levelUpScreen/" + path) : null
            const place = button ? places.find(at => button.contains(button.mapFromItem(null, at.x, at.y))) : undefined
            if (place && !hit)
                hit = { path: path, place: place }
        }
        verify(hit, "an option lies where take was")
        release(press(hit.place))
        frames(2)
        verify(levelUp().ShowResetPanel && !shows("spendConfirmation"), hit.path + " started nothing unseen")

        ingame.MetaContext.OptionsContext.OnShowAnimationsChanged(true)
        driver.resizeWindow(1280, 720)
        frames(2)
    }

    // The help opens at the top of the column, which a small window has scrolled away: it comes into view.
    function test_theHelpComesIntoView() {
        playAs({ Level: 4, Points: 2, Money: 1e10, Factories: { Wood: 20, Club: 10 } })
        driver.resizeWindow(800, 480)
        frames(2)
        tap("hud/levelUp")
        scrollTo(control("levelUpScreen/scaleHint"))
        tap("levelUpScreen/help")
        const help = control("levelUpScreen/helpText")
        let view = help.parent
        while (!(view instanceof Flickable))
            view = view.parent
        const top = help.mapToItem(view, 0, 0).y
        verify(top >= 0 && top < view.height, "the help's first line shows at " + top)
        picture("level-up-help-small")
        driver.resizeWindow(1280, 720)
        frames(2)
    }

    /// Whether the needle stands inside the gold frame, as drawn.
    function needleInFrame() {
        const frame = control("levelUpScreen/scale/window")
        const needle = control("levelUpScreen/scale/rolledMark")
        const middle = needle.x + needle.width / 2
        return frame.visible && middle >= frame.x && middle <= frame.x + frame.width
    }

    function test_theRollLandsInItsFrameAndARerollSaysWhatItCostsAndCanWin() {
        playAs({ Level: 4, Points: 2, Money: 1e10, Gems: 200, Factories: { Wood: 20, Club: 10 } })
        tap("hud/levelUp")
        const screen = levelUp()
        verify(screen.OptimalMinReward >= 10, "room to move the frame")

        eachRewardIsNamedOnce("before the roll")

        // Its left edge follows a drag down the scale, also in the smallest window, where the popup scrolls; the popup
        // holds still meanwhile, and a tap on "Best chances" puts the frame back.
        const start = screen.MinReward
        for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
            driver.resizeWindow(size.width, size.height)
            frames(2)
            const panel = control("levelUpScreen/panel")
            const top = panel.y
            drag("levelUpScreen/scale/windowStart", -120, 0)
            verify(screen.MinReward < start, size + ": the frame moved from " + start + " to " + screen.MinReward)
            verify(screen.CustomTarget)
            compare(panel.y, top, "the popup holds still")
            tap("levelUpScreen/best")
            compare(screen.MinReward, start)
            compare(panel.y, top, "the popup holds still")
        }
        drag("levelUpScreen/scale/windowStart", -120, 0)
        picture("level-up-frame-dragged")
        tap("levelUpScreen/best")

        // Each reward says what it gives, not only its chance.
        const gems = rewards().find(entry => entry.RewardType === "Gems")
        verify(control("levelUpScreen/scale/rewardGems").tooltip.includes(String(gems.Amount)))

        tap("levelUpScreen/roll")
        pass(8)
        compare(screen.OldMinReward, start, "the frame stays where the roll was drawn from")
        verify(needleInFrame(), "the needle lands inside the frame")
        // A reroll draws from above the roll: its price, and what it can land on, with how much.
        const price = screen.RerollReset.FinalPrice
        verify(price > 0)
        verify(control("levelUpScreen/rerollOffer/rerollText").text.includes(String(price)))
        let odds = 0
        for (const entry of rewards()) {
            compare(shows("levelUpScreen/rerollOffer/rerollOdds/odds" + entry.RewardType), entry.Chance > 0,
                    entry.RewardType)
            odds += entry.Chance
        }
        fuzzyCompare(odds, 1, 1e-6)
        picture("level-up-rolled-in-frame")

        const rerollStart = screen.MinReward
        tap("levelUpScreen/rerollOffer/reroll")
        if (shows("spendConfirmation"))
            tap("spendConfirmation/confirm")
        pass(8)
        compare(screen.OldMinReward, rerollStart)
        verify(needleInFrame(), "the rerolled needle lands inside the reroll's frame")
        eachRewardIsNamedOnce("rerolled")
        picture("level-up-rerolled")
    }

    // The ways to start again take no tap for a moment after "Take", as a player's second tap of a double tap.
    function takeReward() {
        tap("levelUpScreen/take")
        pass(0.5)
    }

    function rollAndTake() {
        tap("hud/levelUp")
        tap("levelUpScreen/roll")
        pass(8)
        takeReward()
        passUntil(() => levelUp().ShowResetPanel, "the options")
    }

    /// What the server grants with the rolled reward, beside the price of the option.
    function rolledGems() {
        const entry = levelUp().CurrentRewardEntry
        return entry.RewardType === "Gems" ? entry.Amount : 0
    }

    function test_gemsBuyAHeadStart() {
        playAs({ Level: 3, Points: 4, Money: 1e8, Gems: 500, Factories: { Wood: 40, Club: 20, Arrows: 10 } })
        rollAndTake()
        const price = levelUp().StartBoost.FinalPrice
        verify(price > 0)
        const gems = serverRecord().Inventory.PremiumCurrency
        const granted = rolledGems()
        tap("levelUpScreen/boost/boostGems")
        passUntil(() => !shows("levelUpScreen"), "the level-up", 30)
        compare(serverRecord().CoreGame.Level, 4)
        compare(serverRecord().Inventory.PremiumCurrency, gems - price + granted, "the head start costs its price")
        compare(levelUp().Level, 4)
    }

    function test_gemsKeepTheWorkshopOnlyOnceConfirmed() {
        playAs({ Level: 3, Points: 4, Money: 1e8, Gems: 500, Factories: { Wood: 40, Club: 20, Arrows: 10 } })
        rollAndTake()
        const price = levelUp().SkipReset.FinalPrice
        verify(price > 0)
        const gems = serverRecord().Inventory.PremiumCurrency
        const granted = rolledGems()

        tap("levelUpScreen/skip/skipGems")
        control("spendConfirmation")
        picture("level-up-skip-confirmation")
        tap("spendConfirmation/cancel")
        verify(shows("levelUpScreen/skip/skipGems"), "the options stay")
        compare(serverRecord().Inventory.PremiumCurrency, gems, "nothing is spent unconfirmed")

        tap("levelUpScreen/skip/skipGems")
        tap("spendConfirmation/confirm")
        passUntil(() => !shows("levelUpScreen"), "the level-up", 30)
        compare(serverRecord().CoreGame.Level, 4)
        compare(serverRecord().Inventory.PremiumCurrency, gems - price + granted)
        verify(shows("board/Wood"), "the workshop is kept")
    }

    function test_comingBackAfterAnHourShowsWhatWasMadeAndAVideoDoublesIt() {
        playAs({ Level: 5, Vendors: 3, Factories: { Wood: 30, Club: 12, Arrows: 8 } })
        for (const product of ["Wood", "Club", "Arrows"]) {
            tap("board/" + product)
            tap("factoryPanel/vendors/increase")
        }
        back()
        restart(3600)
        passUntilRunning()
        const summary = control("offlineSummary")
        compare(control("offlineSummary/title").text, "Welcome back!")
        verify(/1h/.test(control("offlineSummary/away").text))
        verify(shows("offlineSummary/double"))
        const revenue = control("offlineSummary/revenue/value").text
        // Above it the money and what it earns a minute, each on a line of its own at both sizes.
        for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
            driver.resizeWindow(size.width, size.height)
            settle()
            const amount = control("hud/money/amount"), caption = control("hud/money/caption")
            verify(caption.y >= amount.y + Math.min(amount.height, amount.contentHeight) - 0.5,
                   [size.width, amount.y, amount.height, caption.y].join(" "))
            // No edge of the summary cuts them, and no news lies over its title.
            verify(!shows("newAchievement"), "the news waits for the summary")
            const panel = control("offlineSummary/panel"), hud = control("hud")
            verify(panel.mapToItem(null, 0, 0).y >= hud.mapToItem(null, 0, hud.height).y - 0.5,
                   size.width + " the summary lies below the money")
            const bottomBar = control("bottomBar")
            verify(panel.mapToItem(null, 0, panel.height).y <= bottomBar.mapToItem(null, 0, 0).y + 0.5,
                   size.width + " and above the tabs")
        }
        picture("offline-summary")

        tap("offlineSummary/double")
        pass(6)
        verify(!shows("offlineSummary/double"))
        verify(control("offlineSummary/revenue/value").text !== revenue)
        // Away an hour, which the video counted as two.
        verify(/^You were away for 1h\. .* 2h\.$/.test(control("offlineSummary/away").text),
               control("offlineSummary/away").text)
        verify(shows("offlineSummary/revenueIn"))
        picture("offline-summary-doubled")

        tap("offlineSummary/collect")
        verify(!shows("offlineSummary"))
        restart(30)
        passUntilRunning()
        verify(!shows("offlineSummary/double"), "half a minute earns no video")
    }

    function test_comingBackToABoardThatMadeNothingOffersOnlyToCollect() {
        playAs({ Level: 3, Money: 20, Factories: { Wood: 0 } })
        restart(19 * 60)
        passUntilRunning()
        verify(shows("offlineSummary"), "the absence is still told")
        verify(/19min/.test(control("offlineSummary/away").text))
        verify(!shows("offlineSummary/double"), "no video for nothing")
        verify(!shows("offlineSummary/doubleTime"))
        verify(!shows("offlineSummary/doubleText"))
        verify(shows("offlineSummary/collect"))
        picture("offline-summary-nothing-made")
        tap("offlineSummary/collect")
        verify(!shows("offlineSummary"))
    }

    // Nobody was away: the summary of a time warp speaks of the warp.
    function test_aTimeWarpOnABoardWithoutVendorsSpeaksOfTheWarp() {
        playAs({ Level: 2, Factories: { Wood: 10 }, Items: { TimeWarp1: 1 } })
        pass(2)
        ingame.MetaContext.OnItemShopClicked("WorkshopItems", "")
        settle()
        const warps = ingame.MetaContext.ItemShopContext.TimeWarpTab.PremiumItems
        let owned = null
        for (let index = 0; index < warps.Count; ++index) {
            if (warps.ContextAt(index).CurrentStock > 0)
                owned = warps.ContextAt(index)
        }
        verify(owned !== null, "the time warp is in the shop")
        tap("itemShop/workshopItems/TimeWarp/" + owned.ShortTitle + "/use")
        passUntil(() => shows("offlineSummary"), "the warp's summary")
        verify(/^The time warp skipped/.test(control("offlineSummary/away").text), control("offlineSummary/away").text)
        compare(control("offlineSummary/storedText").text, Loca.phrase("OfflineStoredTimeWarpText"))
        picture("time-warp-summary")
    }
}
