import QtQuick
import Journeys

Journey {
    name: "SpendConfirmation"

    function levelUp() { return ingame.GameViewContext.MoveAlongContext }

    function test_gemsAreSpentOnlyOnceTheSpendIsConfirmed() {
        playAs({ Level: 4, Points: 3, Money: 1e9, Gems: 200, Factories: { Wood: 30, Club: 12, Arrows: 5 } })
        pass(1)
        tap("hud/levelUp")
        tap("levelUpScreen/roll")
        pass(4)
        const rolls = levelUp().RewardCount
        const gems = serverRecord().Inventory.PremiumCurrency

        tap("levelUpScreen/reroll")
        verify(shows("spendConfirmation/confirm"), "the reroll asks first")
        picture("spend-confirmation")
        tap("spendConfirmation/cancel")
        pass(1)
        verify(!shows("spendConfirmation"))
        compare(serverRecord().Inventory.PremiumCurrency, gems, "nothing was spent")
        verify(tracked().includes("SpendConfirmAbort"))

        tap("levelUpScreen/reroll")
        tap("spendConfirmation/confirm")
        pass(4)
        verify(serverRecord().Inventory.PremiumCurrency < gems, "the reroll was paid")
        verify(levelUp().RewardCount > rolls, "and rolled again")
        const events = tracked()
        verify(events.indexOf("SpendConfirmAction") < events.indexOf("SpendConfirmConfirmed"))
    }
}
