import QtQuick
import Journeys

Journey {
    name: "Worldmap"

    function map() { return ingame.GameViewContext.WorldmapContext }
    function popups() { return ingame.GameViewContext.PopupContext }
    // Whether a drawing of the map holds its picture.
    function drawn(path) { return control("worldmap/map/" + path).ready }

    function test_theMapOpensBehindTheLevelUpAndLeadsBackToIt() {
        playAs({ Level: 4, Points: 3, Money: 1e9, Factories: { Wood: 30, Club: 12, Arrows: 5 } })
        pass(6)
        verify(shows("levelUpScreen"), "the level-up screen opens by itself, in front of the map")
        tap("levelUpScreen/close")
        verify(shows("worldmap/map/area1/level4/ring1"), "the player's level is marked")
        verify(!shows("worldmap/map/area1/level4/done"))
        verify(shows("worldmap/map/area1/level3/done"), "a level behind is done")
        pass(2)
        verify(drawn("area1/drawing") && drawn("area2/coverDrawing"), "the areas in view are drawn")
        verify(!drawn("area4/coverDrawing") && !drawn("area12/coverDrawing"), "the areas far below are not")
        picture("worldmap-early")
        const ring = control("worldmap/map/area1/level4/ring1")
        const turned = ring.rotation
        frames(3)
        verify(ring.rotation !== turned, "the player's rings turn")
        compare(driver.runningAnimations(), [], "on the beats: a map left open is a game at rest")

        tap("worldmap/map/area1/level9")
        verify(shows("levelUpScreen"), "any level opens the level-up screen")
        back()
        verify(!shows("levelUpScreen") && shows("worldmap"), "the back key closes the level-up screen first")
        back()
        verify(!shows("worldmap"), "and then the map")

        tap("hud/levelUp")
        tap("levelUpScreen/close")
        tap("worldmap/close")
        verify(!shows("worldmap") && !popups().Worldmap)
    }

    function test_aLateMapShowsTheAreasReachedAndScrollsToThePlayer() {
        playAs({ Level: 57, Money: 4.8e25, Factories: { Wood: 420, Club: 135, Arrows: 120, Rawhide: 300 } })
        pass(1)
        popups().OnLevelup(false)
        pass(1)
        tap("levelUpScreen/close")
        pass(2)
        verify(shows("worldmap/map/area6/level57/ring1"))
        const ring = control("worldmap/map/area6/level57/ring1").mapToItem(null, 0, 0)
        verify(ring.y > 0 && ring.y < control("worldmap").height, "the map has scrolled to the player")
        verify(shows("worldmap/map/area7/locked"), "an area ahead keeps its cover")
        verify(drawn("area6/drawing") && drawn("area7/coverDrawing"))
        verify(!drawn("area1/drawing") && !drawn("area12/coverDrawing"), "the map holds no drawing far from the player")
        picture("worldmap-late")

        scrollTo(control("worldmap/map/area7/locked"))
        tap("worldmap/map/area7/locked")
        verify(!shows("levelUpScreen"), "the levels under a cover take no taps")
        picture("worldmap-ahead")
    }
}
