import Journeys

Journey {
    name: "Loading"

    function test_theDotsGrowWhileTheGameLoads() {
        start()
        compare(control("loadingStep").text, "Opening the workshop...")
        pass(2.2)
        compare(control("loadingStep").text, "Opening the workshop....")
        picture("loading")

        restart()
        compare(root.Progress, "...")
    }
}
