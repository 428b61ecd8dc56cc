import Journeys

Journey {
    name: "Loading"

    function test_theDotsGrowWhileTheGameLoads() {
        settings({BackendUrl: "http://backend.test"})
        stall("/config")
        start()
        compare(control("loadingStep").text, "Opening the workshop...")
        pass(2.2)
        compare(control("loadingStep").text, "Opening the workshop....")
        picture("loading")

        restart()
        compare(root.LoadingContext.Progress, "...")
        passUntilRunning()
        verify(!shows("loadingScreen"))
    }
}
