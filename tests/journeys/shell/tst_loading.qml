import Journeys

Journey {
    name: "Loading"

    function test_theScreenShowsItsStepUntilTheGameRuns() {
        settings({ BackendUrl: "http://backend.test" })
        refuse("backend.test")
        stall("/config")
        start()
        // The dots grow while it waits, and read as an ellipsis: a fourth starts them over.
        compare(control("loadingStep").text, "Opening the workshop...")
        pass(2.2)
        compare(control("loadingStep").text, "Opening the workshop.")
        picture("loading")
        compare(driver.runningAnimations(), [], "the goods hop on the beats: a start that waits on a server rests")

        root.LoadingContext.ShowExistingGameFoundScreen = true
        picture("loading-conflict")
        tap("existingGame/keepServer")
        verify(!shows("existingGame"))

        passUntilRunning()
        verify(!shows("loadingScreen"))
        verify(tracked().includes("tutorial_begin"))
        back()
        verify(shows("quitHint"))
    }

    // Without its meta data, a registered player's game cannot be built.
    function test_aLoadThatNeverEndsShowsTheErrorScreen() {
        settings({ Offline: true })
        setPreference("Consent", "Generic")
        setPreference("USER_ID", "4f2a9c1e")
        setPreference("AUTH_TOKEN", "secret")
        start()
        passUntil(() => root.LoadingContext.ShowErrorScreen, "the time-out", 90)
        compare(control("errorMessage").text, "TIMEOUT_InitGame")
        picture("loading-error")
        tap("errorScreen/support")
        tap("errorScreen/quit")
    }
}
