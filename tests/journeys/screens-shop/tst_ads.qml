import Journeys

Journey {
    name: "Ads"

    function test_consentIsAskedUntilItIsAnswered() {
        start()
        control("consent")
        pass(0.3)
        picture("consent")
        pass(60)
        verify(!root.IsGameRunning)
        tap("consent/later")
        passUntil(() => root.IsGameRunning, "the game to run")

        restart()
        tap("consent/tailored")
        passUntil(() => root.IsGameRunning, "the game to run")
        compare(driver.preference("Consent"), "Tailored")

        restart()
        passUntil(() => root.IsGameRunning, "the game to run without the question")
    }

    function test_aVideoKeepsTheBackKeyAndPaysOnlyAtItsEnd() {
        play()
        const answers = []
        driver.showVideo(success => answers.push(success))
        pass(2)
        picture("video")
        back()
        back()
        verify(shows("video") && !driver.quitRequested)
        pass(3.5)
        verify(!shows("video"))

        driver.showVideo(success => answers.push(success))
        tap("video/close")
        pass(10)
        compare(answers, [true, false])
    }

    function test_theOfferWallTellsWhatBecameOfAnOffer() {
        play()
        driver.openOfferWall()
        pass(0.3)
        for (const [code, body, outcome] of [[500, "", /did not go through/], [200, '{"Gems":10}', /10 gems/],
                                             [429, "", /tomorrow/]]) {
            driver.answer("/offerwall/wrenfall/complete?uid=", code, body)
            tap("offerWall/complete")
            passUntil(() => outcome.test(control("offerWall/outcome").text), "the outcome " + outcome)
            picture("offer-wall-" + code)
        }
        back()
        verify(!shows("offerWall"))
    }
}
