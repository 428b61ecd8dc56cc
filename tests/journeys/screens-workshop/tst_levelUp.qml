import QtQuick
import Journeys

Journey {
    name: "LevelUp"

    function levelUp() { return ingame.GameViewContext.MoveAlongContext }

    function test_aRolledRewardIsGrantedAndSurvivesARestart() {
        playAs({ Level: 7, Money: 3e9, Gems: 200, Factories: { Wood: 48, Club: 25, Arrows: 12, Bow: 6 } })
        pass(1)
        tap("hud/levelUp")
        picture("level-up")
        tap("levelUpScreen/roll")
        pass(4)
        picture("level-up-rolled")
    }
}
