import QtQuick
import Journeys
import Wrenfall

Journey {
    name: "Events"

    readonly property var overlay: ingame ? ingame.EventOverlayContext : null

    function openEventTab() {
        tap("tabs/EventGame")
        settle()
    }

    function openFromMenu(entry) {
        tap("openMenu")
        settle()
        tap("menu/" + entry)
        settle()
    }

    // Days pass in long frames, each of which the workshop catches up as if the player had been away.
    function passLong(seconds) {
        pass(seconds, 600)
        if (shows("offlineSummary")) {
            tap("offlineSummary/collect")
            settle()
        }
    }

    function test_anEventFromItsPreviewToItsOwnWorkshop() {
        playAs({ Level: 8, Gems: 200, Event: "Preview" })
        openEventTab()
        verify(overlay.ShowPreview)
        verify(overlay.MaxEventLevel > 0)
        compare(control("eventTab/rules/levelCap").text, Loca.format("EventRuleLevelCap", overlay.MaxEventLevel))
        picture("event-preview")
        tap("eventTab/goals")
        settle()
        picture("event-goals")
        tap("eventGoals/rules")
        verify(shows("eventGoals/rulesText"))
        picture("event-rules")
        tap("eventGoals/close")
        settle()

        passLong(25 * 3600)
        passUntil(() => overlay.ShowReady, "the start", 60)
        picture("event-ready")
        compare(control("smallPass/term5").text, "+33%")
        tap("smallPass/buy")
        passUntil(() => overlay.ShowEvent, "the event workshop")
        settle()
        compare(ingame.MetaContext.TransactionInProgress, false)
        verify(tracked().some(event => event.startsWith("JoinedWithEventPass2")))
        verify(shows("eventBanner/remaining"))
        // The top bar shows the event's level and money: the band under it says so, and that the player's own
        // workshop keeps its level.
        verify(shows("eventWorkshop"))
        compare(control("eventWorkshop/yours").text, Loca.format("EventWorkshopBand", 8))
        picture("event-workshop")
        // Beside the offers in the corner, the time left and the medals won keep all their words in the smallest window.
        for (const language of ["English", "German", "French", "Spanish", "Italian", "Portuguese", "Russian"]) {
            driver.switchLanguage(language)
            // The time left is written anew once a second.
            pass(1, 0.05)
            driver.resizeWindow(800, 480)
            settle()
            compare(cutTexts(control("eventBanner")), [], language)
            compare(cutTexts(control("eventWorkshop")), [], language)
            // The time left takes the width of its new words, not that of the language before.
            const remaining = control("eventBanner/remaining")
            compare(remaining.width, remaining.implicitWidth, language)
            driver.resizeWindow(1280, 720)
        }
        driver.switchLanguage("English")
        tap("tabs/CoreGame")
        settle()
        verify(!shows("eventWorkshop"), "the player's own workshop needs no such word")
    }

    function test_aGoldMedalIsReviewedClaimedAndKeptAsATrophy() {
        playAs({ Level: 8, Gems: 50, Event: "Running", EventFactories: { Wheat: 1, "Horn of Plenty": 1 } })
        openEventTab()
        passUntil(() => overlay.MedalsWon === 3, "the gold medal")
        settle()
        picture("event-gold")
        tap("eventBanner/goals")
        settle()
        picture("event-goals-reached")
        tap("eventGoals/close")
        settle()

        passLong(5 * 24 * 3600 + 1200)
        passUntil(() => overlay.ShowReview, "the review", 60)
        settle()
        picture("event-review")

        passLong(25 * 3600)
        passUntil(() => overlay.EventGoals.RewardReadyToClaim, "the end of the review", 3600)
        tap("tabs/CoreGame")
        settle()
        // Back in the workshop after days away, the wren says what it made.
        if (shows("offlineSummary"))
            tap("offlineSummary/collect")
        openEventTab()
        verify(shows("eventGoals/claim"))
        picture("event-claim")
        const gems = ingame.MetaContext.IAPPopupContext.PremiumCurrency
        tap("eventGoals/claim")
        passUntil(() => !shows("eventGoals"), "the claim")
        verify(ingame.MetaContext.IAPPopupContext.PremiumCurrency >= gems + 70)

        tap("eventTab/trophies")
        settle()
        compare(control("trophies/Harvest Fair/golden/amount").text, "1×")
        picture("trophies")
        tap("trophies/close")
        settle()
    }

    function test_theBlueprintsStayLockedFromTheEventWorkshopToo() {
        playAs({ Level: 3, Event: "Running", EventFactories: { Wheat: 1 } })
        verify(!control("tabs/MetaGame").usable, "locked below level 4")
        openEventTab()
        passUntil(() => ingame.GameViewContext === ingame.EventGameViewContext, "the event workshop")
        verify(!control("tabs/MetaGame").usable, "the event workshop's tab bar keeps the lock")
        tap("tabs/MetaGame")
        compare(ingame.ActiveGameTab, "EventGame")
        picture("event-blueprints-locked")
    }

    function test_theEventsBandNamesTheLevelThatTheWorkshopReachedMeanwhile() {
        playAs({ Level: 3, Points: 4, Money: 1e8, Factories: { Wood: 40, Club: 20, Arrows: 10 }, Event: "Running",
                 EventFactories: { Wheat: 1 } })
        openEventTab()
        passUntil(() => ingame.GameViewContext === ingame.EventGameViewContext, "the event workshop")
        compare(control("eventWorkshop/yours").text, Loca.format("EventWorkshopBand", 3))

        tap("tabs/CoreGame")
        settle()
        tap("hud/levelUp")
        tap("levelUpScreen/roll")
        pass(8)
        tap("levelUpScreen/take")
        pass(0.5)
        passUntil(() => shows("levelUpScreen/plain/levelUp"), "the options")
        tap("levelUpScreen/plain/levelUp")
        passUntil(() => !shows("levelUpScreen"), "the level-up", 30)
        compare(ingame.CoreGameViewContext.MoveAlongContext.Level, 4)

        openEventTab()
        passUntil(() => ingame.GameViewContext === ingame.EventGameViewContext, "the event workshop again")
        compare(control("eventWorkshop/yours").text, Loca.format("EventWorkshopBand", 4))
    }

    function test_withoutAnEventTheTabSaysSo() {
        playAs({ Level: 8, Event: "None" })
        openEventTab()
        verify(overlay.ShowNoEvent)
        picture("event-none")
        tap("eventTab/trophies")
        settle()
        picture("trophies-empty")
    }

    function test_offlineAJoinSaysNoInternetAndChangesNothing() {
        prepare({ Level: 8, Gems: 200, Event: "Running" })
        play()
        backendDown()
        restart()
        passUntilRunning()
        openEventTab()
        // On a low screen the free way in is in sight without a scroll, above the tabs.
        driver.resizeWindow(800, 480)
        settle()
        const join = control("freePass/join")
        verify(join.mapToItem(null, 0, join.height).y <= control("tabs/EventGame").mapToItem(null, 0, 0).y, "the free pass's button")
        tap("freePass/join")
        settle()
        verify(shows("transactionMessage"))
        picture("event-offline")
        verify(!ingame.EventModel)
        verify(overlay.ShowReady)
    }

    function test_achievementsAnnounceARankAndListThemAll() {
        playAs({ Level: 8, Money: 1e15, Vendors: 9 })
        tap("sidePanel/tabs/Vendors")
        tap("vendors/hire")
        passUntil(() => shows("newAchievement"), "the news of a rank")
        picture("achievement-toast")
        pass(1)
        compare(driver.runningAnimations(), [], "its stay is the game's wait, which leaves the game at rest")
        // It fades out with its words still on it, not as an empty box.
        const toast = control("newAchievement")
        passUntil(() => toast.opacity < 1, "the toast's fade", 60)
        verify(toast.text !== "" && toast.icon !== "", "the fading toast reads '" + toast.text + "'")
        openFromMenu("achievements")
        picture("achievements")
        tap("achievements/LevelCategory")
        settle()
        picture("achievement-ranks")
        tap("achievements/back")
        verify(shows("achievements/categories"))
        tap("achievements/close")
        settle()
        openFromMenu("trophies")
        picture("trophies-workshop")
        tap("trophies/close")
        settle()

        tap("tabs/MetaGame")
        settle()
        openFromMenu("trophies")
        verify(ingame.MetaContext.TrophiesPopup)
        tap("trophies/close")
        settle()
        verify(!ingame.MetaContext.TrophiesPopup)
    }
}
