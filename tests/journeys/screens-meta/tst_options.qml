import QtQuick
import Journeys
import Wrenfall

Journey {
    name: "Options"

    readonly property var options: ingame ? ingame.MetaContext.OptionsContext : null

    function openOptions() {
        tap("openMenu")
        tap("menu/options")
        control("options")
    }

    // Whether a control of that name has been made below the item, shown or not.
    function made(item, name) {
        if (item.objectName === name)
            return true
        for (let index = 0; index < item.children.length; ++index) {
            if (made(item.children[index], name))
                return true
        }
        return false
    }

    function test_theSettingsTakeEffectAndSurviveARestart() {
        playAs({ Level: 3, Factories: { Wood: 5 } })
        openOptions()
        picture("options-game")
        verify(!made(control("options"), "account") && !made(control("options"), "help"),
               "a tab is made only once the player turns to it")

        verify(!options.Sound && !driver.musicAudible, "a new player starts in silence")
        takeSounds()
        tap("options/game/tooltips")
        compare(takeSounds(), [], "no sound while it is off")
        verify(!Overlay.tooltips, "no tooltip opens once they are switched off")
        tap("options/game/sound")
        tap("options/game/music")
        verify(options.Sound && options.Music)
        pass(1)
        verify(driver.musicAudible, "the music plays once it is on")
        tap("options/game/tooltips")
        verify(takeSounds().length > 0, "taps are heard once sound is on")
        verify(Overlay.tooltips)

        scrollTo(control("options/game/saveEnergy"))
        picture("options-game-screen")
        const scale = CanvasScaler.value
        drag("options/game/scale", -300, 0)
        verify(CanvasScaler.value < scale, "the slider shrinks the screen's elements")
        const chosenScale = CanvasScaler.value

        tap("options/game/language")
        tap("options/option1")
        compare(control("options/title").text, "Optionen", "the chosen language takes over at once")
        compare(preference("Language"), "German")
        tap("options/game/language")
        tap("options/option0")

        tap("options/game/saveEnergy")
        verify(options.SaveEnergy)
        tap("options/game/saveEnergy")
        const lines = options.ShowDependencies, animations = options.ShowAnimations, oneClick = options.OneClickBuy
        for (const name of ["dependencies", "animations", "oneClickBuy"])
            tap("options/game/" + name)
        compare([options.ShowDependencies, options.ShowAnimations, options.OneClickBuy], [!lines, !animations, !oneClick])
        tap("options/close")
        verify(!shows("options"))
        frames(2)
        compare(ingame.GameViewContext.Board.ShowDependencies, !lines, "the board draws its supply lines or not")

        restart()
        passUntilRunning()
        verify(options.Sound && options.Music, "sound and music come back on")
        compare(preference("Language"), "English")
        compare(CanvasScaler.value, chosenScale)
        compare([options.ShowDependencies, options.ShowAnimations, options.OneClickBuy], [!lines, !animations, !oneClick])
    }

    function test_thePlayerSavesAndSignsIn() {
        playAs({ Level: 3, Factories: { Wood: 5 } })
        openOptions()
        tap("options/tabs/Account")
        verify(!made(control("options"), "game"), "the tab left is let go")
        passUntil(() => options.SaveReady, "the save button to be ready")
        picture("options-account")

        tap("options/account/save/saveNow")
        passUntil(() => options.SaveMessage === "SavedSuccessfully", "the save to succeed")
        compare(control("options/account/save/caption").text, "Your game is saved.")
        tap("options/close")

        tap("openMenu")
        tap("menu/save")
        control("savePanel")
        verify(!ingame.Running, "the workshops stand still while the panel is open")
        picture("save-panel")
        tap("savePanel/close")
        verify(ingame.Running)
    }

    function test_aSaveThatFailsIsNotReportedAsSaved() {
        playAs({ Level: 3, Factories: { Wood: 5 } })
        backendDown()
        openOptions()
        tap("options/tabs/Account")
        tap("options/account/save/saveNow")
        pass(1)
        verify(control("transactionMessage/text").text.startsWith("Your game could not be saved"))
        backendUp()
        passUntil(() => root.IsGameRunning, "the retried save to let the game go on", 120)
        pass(1)
        verify(options.SaveMessage !== "SavedSuccessfully", "the player's own save failed, whatever the retry did")
    }

    function test_offlineTheSaveSaysSoAndChangesNothing() {
        playAs({ Level: 3, Factories: { Wood: 5 } })
        quit()
        backendDown()
        play()
        openOptions()
        tap("options/tabs/Account")
        const before = sent("").length
        tap("options/account/save/saveNow")
        compare(control("transactionMessage/text").text, Loca.phrase("NoInternetError"))
        compare(sent("").length, before, "nothing was sent")
        verify(!options.SaveInProgress)
        picture("options-offline")
        tap("transactionMessage/ok")
        tap("options/close")

        tap("openMenu")
        tap("menu/save")
        tap("savePanel/save/saveNow")
        tap("transactionMessage/ok")
        verify(!shows("transactionMessage"), "the message lies over the panel")
        verify(shows("savePanel"))
        backendUp()
    }

    function test_aWebPageThatNothingOpensSaysSo() {
        playAs({ Level: 3 })
        driver.hasBrowser = false
        openOptions()
        tap("options/tabs/Help")
        tap("options/help/privacy/open")
        tap("privacy/webVersion")
        const page = control("webPage/webView")
        // Drawn without a graphics card, as here, the game hands its pages to the system's browser.
        verify(page.openedOutside && page.notOpened)
        compare(control("webPage/webView/openedOutside").title, "The page could not be opened")
        verify(!shows("toast"), "the page says it, and no toast says it again")
        picture("privacy-web-not-opened")
        back()
        verify(!shows("webPage") && shows("options"))

        driver.hasBrowser = true
        tap("options/help/privacy/open")
        tap("privacy/webVersion")
        compare(control("webPage/webView/openedOutside").title, "Opened in your browser")
    }

    function test_helpLinksAndTheWayOut() {
        playAs({ Level: 3, Factories: { Wood: 5 } })
        openOptions()
        tap("options/tabs/Help")
        picture("options-help")

        tap("options/help/social/Discord")
        verify(tracked().some(event => event.startsWith("DiscordClicked")))
        tap("options/help/privacy/open")
        control("privacy")
        picture("privacy")
        back()
        verify(shows("options"))

        tap("options/help/privacy/open")
        tap("privacy/webVersion")
        control("webPage")
        verify(options.WebViewContext.TargetURL.endsWith("/privacy.html"), options.WebViewContext.TargetURL)
        verify(!ingame.MetaContext.PrivacyPopup, "the page takes the statement's place")
        picture("privacy-web")
        back()
        verify(!shows("webPage") && shows("options"), "the back key closes the page alone")
        tap("options/help/privacy/open")
        tap("privacy/webVersion")
        tap("webPage/close")
        verify(!shows("webPage"))

        tap("options/help/quit")
        verify(!shows("options"))
        control("quit")
        picture("quit")
        tap("quit/cancel")
        verify(!shows("quit") && !driver.quitRequested)

        openOptions()
        tap("options/tabs/Help")
        tap("options/help/quit")
        tap("quit/confirm")
        verify(driver.quitRequested)
    }
}
