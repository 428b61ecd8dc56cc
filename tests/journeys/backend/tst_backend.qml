import Journeys

Journey {
    name: "Backend"

    function test_two_players_share_one_backend_that_may_be_down() {
        const first = playAs({Level: 7, Gems: 120, Factories: {Club: 5}, Blueprints: [{Name: "Bow", Stage: 2}]})
        verify(!ingame.IsGuestUser)
        compare(serverRecord().Inventory.PremiumCurrency, 120)

        useDevice("second")
        verify(playAs({}) !== first)
        compare(serverRecord().CoreGame.Level, 1)

        backendDown()
        useDevice("first")
        play()
        verify(!ingame.MetaContext.KynAvailable)
        backendUp()
        passUntil(() => ingame.MetaContext.KynAvailable, "the connection")
        compare(serverRecord().Id, first)
    }
}
