import QtQuick
import Journeys
import Wrenfall

Journey {
    name: "Board"

    readonly property var earlyWorkshop: ({ Wood: 48, Club: 25, Arrows: 12, Bow: 6, Rawhide: 30, Leather: 9, Boots: 3 })

    function view() { return ingame.GameViewContext }

    function verifyAt(target, expected, what) {
        const actual = pointOf(target)
        verify(Math.hypot(actual.x - expected.x, actual.y - expected.y) < 2, what + ": " + actual + ", not " + expected)
    }

    function area(path, within) {
        const item = control(path)
        return item.mapToItem(within ?? driver, 0, 0, item.width, item.height)
    }

    function overlap(a, b) { return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom }

    function test_gestures_keep_the_point_under_the_pointer_and_the_view_is_kept() {
        playAs({ Level: 3, Factories: { Wood: 5 } })
        const wood = pointOf("board/Wood")
        const size = area("board/Wood").width

        drag(Qt.point(wood.x + 150, wood.y + 200), 60, 90)
        const panned = Qt.point(wood.x + 60, wood.y + 90)
        verifyAt("board/Wood", panned, "panned")

        wheel(panned, -2)
        verifyAt("board/Wood", panned, "after the wheel")
        fuzzyCompare(area("board/Wood").width, size / 1.15, 0.5)

        mouseMove(driver, panned.x, panned.y)
        keyClick(Qt.Key_Minus)
        frames(1)
        verifyAt("board/Wood", panned, "after the key")
        fuzzyCompare(area("board/Wood").width, size / 1.15 / 1.375, 0.5)

        pinch(panned, 200, 300)
        verifyAt("board/Wood", panned, "pinched")
        fuzzyCompare(area("board/Wood").width, size / 1.15 / 1.375 * 1.5, 0.5)

        drag("board/Wood", -130, 70)
        verify(!view().SelectedFactoryContext, "a drag is no tap")
        const dropped = pointOf("board/Wood")
        verify(Math.hypot(dropped.x - panned.x + 130, dropped.y - panned.y - 70) < 25)
        compare(control("board/Wood").unit.Position.x % 20, 0)

        restart()
        passUntilRunning()
        verifyAt("board/Wood", dropped, "after a restart")
    }

    function test_a_selected_unit_stays_in_sight() {
        playAs({ Level: 3, Factories: earlyWorkshop, Money: 5e4 })
        pass(5)
        picture("board-early")

        for (const size of [Qt.size(1280, 720), Qt.size(800, 480)]) {
            driver.resizeWindow(size.width, size.height)
            for (const product in earlyWorkshop) {
                control("board").board.Pieces.ContextAt(Object.keys(earlyWorkshop).indexOf(product)).Unit.OnSelect()
                pass(0.6, 0.05)
                const unit = area("board/" + product)
                const board = area("board")
                verify(!overlap(unit, area("board/selection")), product + " is under its panel")
                verify(unit.left >= control("board").coveredWidth && unit.top >= board.top && unit.bottom <= board.bottom)
            }
        }

        back()
        tap("board/Bow")
        verify(shows("board/Bow/selectionRing"))
        picture("board-selected")
        tap(Qt.point(1270, area("board").top + 5))
        verify(!view().SelectedFactoryContext)
    }

    function test_a_selected_unit_s_ring_rests_behind_another_tab() {
        playAs({ Level: 8, Factories: { Wood: 5, Club: 3 } })
        tap("board/Club")
        verify(shows("board/Club/selectionRing"))
        const ring = control("board/Club/selectionRing")
        const turned = ring.rotation
        frames(3)
        verify(ring.rotation !== turned, "the ring turns")
        pass(1)
        compare(driver.runningAnimations(), [], "it turns on the beats, and leaves the board at rest")

        // What the dynasty covers is not drawn again for a ring that nobody sees.
        tap("tabs/Dynasty")
        frames(1)
        const resting = ring.rotation
        frames(10)
        compare(ring.rotation, resting)

        tap("tabs/CoreGame")
        verify(shows("board/Club/selectionRing"))
        frames(3)
        verify(ring.rotation !== resting, "the ring turns again")
    }

    function inside(a, b) { return a.left >= b.left && a.right <= b.right && a.top >= b.top && a.bottom <= b.bottom }

    // Shown whole, and clear of the shop's items and the offers in the corner.
    function verifyClear(product) {
        const unit = area("board/" + product)
        verify(inside(unit, area("board")), product + " is cut off at the board's edge")
        for (const cover of ["shopItems", "quickAccess"])
            verify(!overlap(unit, area(cover)), product + " is under " + cover)
    }

    // As far to the top right as the view goes, by dragging the bare board: first along its lower edge, which the
    // units up there never cross, then down its left side.
    function panToTopRight() {
        const board = control("board")
        const view = area("board")
        const scale = view.width / board.width
        for (let i = 0; i < 10; ++i)
            drag(Qt.point(view.right - (board.coveredRight + 20) * scale, view.bottom - 20), -0.5 * view.width, 0)
        for (let i = 0; i < 10; ++i)
            drag(Qt.point(view.left + (board.coveredWidth + 20) * scale, view.top + 20), 0, view.height - 40)
    }

    // What the layout reports as covered takes in the shop's items, the offers and the event's goals. In the board's
    // own units, which are not the window's.
    function verifyCovers() {
        const board = control("board")
        for (const cover of ["quickAccess"].concat(shows("eventBanner") ? ["eventBanner"] : [])) {
            const shown = area(cover, board)
            verify(board.coveredTop >= shown.bottom + 4, cover + " reaches below " + board.coveredTop)
            verify(board.coveredTopWidth >= board.width - shown.left + 4, cover + " reaches past the covered band")
        }
        verify(board.coveredRight >= board.width - area("shopItems", board).left + 4)
    }

    // Into the corner under the shop's items and the offers, as far as a unit goes; then the view follows it there.
    function verifyTheCornerComesClear(product) {
        const piece = control("board/" + product).piece
        piece.OnPress(piece.Place)
        piece.OnDrag(Qt.point(1e5, 1e5))
        piece.OnEndDrag()
        frames(2)
        for (const size of [Qt.size(1280, 720), Qt.size(800, 480)]) {
            driver.resizeWindow(size.width, size.height)
            panToTopRight()
            verifyClear(product)
        }
    }

    function test_no_factory_is_left_under_the_shop_or_the_offers() {
        playAs({ Level: 3, Factories: { Wood: 5, Club: 3, Arrows: 2 }, Money: 1e6, Scientists: 40, Deal: "BoosterSale" })
        for (const product of ["Wood", "Club", "Arrows"])
            verifyClear(product)
        verifyCovers()
        verifyTheCornerComesClear("Arrows")
        picture("board-corner")

        // What is built next goes where nothing covers it, at either size.
        const research = ingame.GameViewContext.ResearchContext
        let product
        for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
            driver.resizeWindow(size.width, size.height)
            settle()
            passUntil(() => research.Researchs.ContextAt(0).IsDeployable, "the research", 300)
            product = research.Researchs.ContextAt(0).Name
            tap("sidePanel/researchs/" + product + "/action")
            tap("factoryPanel/close")
            verifyClear(product)
        }

        // The covers are kept clear also while a panel hides the shop's items.
        const board = control("board")
        const covered = [board.coveredTop, board.coveredRight, board.coveredTopWidth]
        tap("board/" + product)
        verify(!shows("shopItems"))
        compare([board.coveredTop, board.coveredRight, board.coveredTopWidth], covered)
    }

    // On a crowded board a new factory lands whole in sight, level and all, and is still there when its own panel,
    // which opens at once and moves the view, closes.
    function test_a_new_factory_is_seen_whole_after_its_panel_closes() {
        for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
            playAs({ Level: 3, Factories: earlyWorkshop, Money: 1e8, Scientists: 400 })
            driver.resizeWindow(size.width, size.height)
            settle()
            const research = view().ResearchContext
            const deployable = () => {
                for (let i = 0; i < research.Researchs.Count; ++i) {
                    const name = research.Researchs.ContextAt(i).Name
                    const action = "sidePanel/researchs/" + name + "/action"
                    if (research.Researchs.ContextAt(i).IsDeployable && shows(action) && control(action).affordable)
                        return name
                }
                return ""
            }
            passUntil(() => deployable() !== "", "the research", 300)
            const product = deployable()
            if (shows("levelUpScreen"))
                back()
            tap("sidePanel/researchs/" + product + "/action")
            pass(1)
            verify(inside(area("board/" + product), area("board")), product + " lands out of sight")
            tap("factoryPanel/close")
            pass(1)
            verify(!view().SelectedFactoryContext)
            for (const part of ["", "/level"])
                verify(inside(area("board/" + product + part), area("board")), product + part + " is cut off")
            verifyClear(product)
        }
        picture("board-crowded-new")
    }

    // The wren's words grow up over the board when they need more than the bar: the board counts as covered as far up
    // as they reach, and no further. The shipped instructions fit the bar in every language, so a longer text of
    // another screen stands in for one that does not.
    function test_the_tutorials_words_cover_the_board_as_far_as_they_reach() {
        start()
        passUntil(() => shows("tutorial/instruction"), "the tutorial speaks", 30)
        driver.resizeWindow(800, 480)
        settle()
        const board = control("board")
        compare(board.coveredBottom, 0)

        view().FTUEContext.InstructionText = "LevelUpHelpText"
        frames(2)
        const words = area("tutorial/instruction", board)
        verify(words.top < board.height, "the words stay in the bar")
        verify(board.coveredBottom >= board.height - words.top, "the words reach over the board uncounted")
        verify(board.coveredBottom < board.height - words.top + Theme.padding, "the cover reaches above the words")
    }

    // Placement keeps a unit's outline in view and clear of the controls: all that a unit may draw around its disc (its
    // shadow, the level below it, the mark of a pause, the disc of a unit stacked under it) lies within that outline,
    // for a factory and an expedition alike.
    function test_a_unit_draws_nothing_beyond_the_outline_that_placement_keeps_clear() {
        playAs({ Level: 7, Factories: earlyWorkshop })
        pass(3)
        mouseMove(driver, 0, 0)
        const expedition = view().ExpeditionContexts.ContextAt(0).TransportIdentifier
        for (const name of ["Wood", "Boots", expedition]) {
            const unit = control("board/" + name)
            const face = Array.from(unit.children).find(child => child.hasOwnProperty("badgeColor"))
            verify(face, name + " has no face")
            // In the board's units, y up, as the outline is.
            const drawn = face.mapToItem(unit.parent, face.childrenRect)
            const outline = unit.piece.Footprint()
            const reach = [outline.x - drawn.x, drawn.x + drawn.width - outline.x - outline.width,
                           drawn.y + drawn.height + outline.y, -drawn.y - outline.y - outline.height]
            verify(reach.every(beyond => beyond <= 0.01), name + " draws beyond its outline (left, right, below, "
                   + "above): " + reach.map(beyond => beyond.toFixed(1)))
        }
    }

    // A unit tapped while the view still glides back from another's panel: once its own panel closes, the view is
    // where the player left it, not where the glide stood at the tap.
    function test_the_view_comes_back_after_a_panel_opened_during_the_glide_back() {
        playAs({ Level: 3, Factories: earlyWorkshop })
        driver.resizeWindow(800, 480)
        settle()
        const before = pointOf("board/Wood")
        const moving = Object.keys(earlyWorkshop).find(product => {
            tap("board/" + product)
            pass(1)
            const moved = pointOf("board/Wood")
            if (Math.hypot(moved.x - before.x, moved.y - before.y) > 40)
                return true
            tap("factoryPanel/close")
            pass(1)
            return false
        })
        verify(moving, "no panel moved the view")
        view().Deselect()
        frames(3)
        control("board/Wood").unit.OnSelect()
        pass(1)
        tap("factoryPanel/close")
        pass(1)
        verifyAt("board/Wood", before, "after the second panel")
    }

    // A path's colour says how the supply goes; the pointer resting on the path says it in words, unless the player
    // has the explanations off.
    function test_a_path_explains_its_colour() {
        playAs({ Level: 3, Factories: { Wood: 1, Club: 30 } })
        pass(3)
        const path = control("lineItems/WoodToClub")
        const colour = path.context.Color
        verify(colour.r > 0.8 && colour.g < 0.7, "the club wants more wood than comes: " + colour)
        const hover = control("lineItems/WoodToClub/meaning")
        const at = hover.mapToItem(driver, hover.width / 2, hover.height / 2)
        mouseMove(driver, at.x, at.y)
        pass(0.5)
        const words = control("tooltip/text").plainText
        verify(words.includes(Loca.phrase("Wood")) && words.includes(Loca.phrase("Club")), words)
        pictureAsIs("board-path-explained")

        mouseMove(driver, at.x, at.y - 150)
        pass(0.5)
        verify(!shows("tooltip"))
        ingame.MetaContext.OptionsContext.OnTooltipsChanged(false)
        mouseMove(driver, at.x, at.y)
        pass(0.5)
        verify(!shows("tooltip"), "explanations are off")
    }

    // The paths into an expedition explain themselves the same way, at either size of the window.
    function test_an_expedition_path_explains_its_colour() {
        playAs({ Level: 7, Factories: earlyWorkshop })
        pass(3)
        const expedition = view().ExpeditionContexts.ContextAt(0)
        let product = ""
        for (let i = 0; i < expedition.Needs.Count && product === ""; ++i) {
            const name = expedition.Needs.ContextAt(i).ProductName
            if (shows("lineItems/" + name + "To" + expedition.TransportIdentifier + "/meaning"))
                product = name
        }
        verify(product !== "", "no path leads to the expedition")
        const path = "lineItems/" + product + "To" + expedition.TransportIdentifier
        for (const size of [Qt.size(1280, 720), Qt.size(800, 480)]) {
            driver.resizeWindow(size.width, size.height)
            settle()
            mouseMove(driver, 0, 0)
            // Nearer the expedition than the supplier, clear of the units that the path passes.
            const hover = control(path + "/meaning")
            const at = hover.mapToItem(driver, hover.width * 0.75, hover.height / 2)
            mouseMove(driver, at.x, at.y)
            pass(0.5)
            const words = control("tooltip/text").plainText
            compare(words, Loca.format(control(path).context.Meaning, Loca.phrase(product)))
            verify(!words.includes(expedition.TransportIdentifier), words)
            pictureAsIs("board-expedition-path-explained-" + size.width)
        }
    }

    function test_the_event_workshop_keeps_its_factories_clear_of_its_goals_too() {
        playAs({ Level: 8, Event: "Running", EventFactories: { Wheat: 3, "Horn of Plenty": 1 }, Deal: "BoosterSale" })
        tap("tabs/EventGame")
        passUntil(() => ingame.GameViewContext === ingame.EventGameViewContext, "the event workshop")
        settle()
        verifyClear("Wheat")
        verifyCovers()
        verifyTheCornerComesClear("Wheat")
        picture("event-board-corner")
    }

    function flyingCoins() {
        const icons = control("board").board.Flights.Instances
        let count = 0
        for (let i = 0; i < icons.Count; ++i) {
            const icon = icons.ContextAt(i)
            if (icon.IsFlying && icon.Sprite.startsWith("Coin/"))
                ++count
        }
        return count
    }

    function test_the_coins_of_a_sale_fly_to_the_money() {
        playAs({ Level: 3, Factories: { Wood: 5 } })
        const wood = view().FactoryContexts.ContextAt(0)
        wood.OnSelect()
        passUntil(() => wood.StorageContext.Amount >= 8, "wood in storage", 120)
        const before = view().VisibleMoney.VisibleMoney
        const earned = wood.StorageContext.SellAllPrice

        tap("factoryPanel/sellAll")
        pass(0.1)
        verify(flyingCoins() > 0, "no coin flies")
        verify(view().VisibleMoney.VisibleMoney < before + earned, "the money rose before the coins arrived")
        pass(1)
        compare(flyingCoins(), 0)
        verify(view().VisibleMoney.VisibleMoney >= before + earned)
    }

    function test_an_expedition_tells_what_it_needs() {
        playAs({ Level: 7, Factories: earlyWorkshop })
        pass(25, 0.5)
        const expedition = view().ExpeditionContexts.ContextAt(0)
        expedition.OnSelect()
        pass(0.6, 0.05)
        picture("expedition")

        tap("expeditionPanel/pause")
        verify(expedition.ProductionDisabled)
        verify(shows("board/Expedition0/paused"))
        picture("expedition-paused")

        tap("expeditionPanel/close")
        const point = pointOf("board/Expedition0")
        mouseMove(driver, point.x, point.y)
        control("neededProducts")
        pictureAsIs("expedition-tooltip-1280")
    }
}
