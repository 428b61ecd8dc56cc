import QtQuick
import Journeys
import Wrenfall

Journey {
    name: "AchievementCards"

    // A card shows the step to its next rank only where that fits on one line, at a size between the caption's and
    // the figures'. Whatever achievement it is handed, at any width and in any language, it settles at once: Qt
    // logs no binding or polish loop.
    function test_theStepToTheNextRankSettlesAtEveryWidthAndLanguage() {
        // Far enough on that several achievements have a rank behind them and the next ahead.
        playAs({ Level: 30, Money: 1e15, Vendors: 6, Scientists: 4, Lore: 60000, AlltimeLore: 250000,
                 Factories: { Wood: 60, Club: 45, Arrows: 40, Bow: 30 } })
        tap("openMenu")
        tap("menu/achievements")
        verify(shows("achievements/categories"))

        // Scrolling hands each pooled card another achievement, whose step is measured anew.
        let stepShown = false
        for (const language of ["English", "German", "Russian"]) {
            driver.switchLanguage(language)
            for (const size of [Qt.size(800, 480), Qt.size(1280, 720)]) {
                driver.resizeWindow(size.width, size.height)
                for (const notches of [-1, -1, -1, -1, -1, -1, 3, 3]) {
                    wheel("achievements/categories", notches)
                    stepShown = stepShown || shows("achievements/categories/toNext")
                }
            }
        }
        verify(stepShown, "no card showed the step to its next rank")
        driver.switchLanguage("English")
        picture("achievement-cards")
    }
}
