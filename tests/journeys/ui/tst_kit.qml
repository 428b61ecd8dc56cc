import QtQuick
import Journeys
import Wrenfall
import "gallery"

Journey {
    id: journey
    name: "Kit"

    property Item gallery
    readonly property var page: gallery?.item

    Component { id: frame; Gallery {} }
    Component { id: scenePage; ScenePage {} }
    Component { id: controlsPage; ControlsPage {} }
    Component { id: listsPage; ListsPage {} }

    function open(shown) {
        start()
        // A new player's options have the sound off.
        passUntil(() => ingame !== null, "the game to be built")
        ingame.MetaContext.OptionsContext.OnSoundOn()
        gallery = createTemporaryObject(frame, driver, { page: shown })
        settle()
    }

    function hover(path) {
        const point = pointOf(path)
        mouseMove(driver, point.x, point.y)
    }

    function test_scene() {
        open(scenePage)
        picture("kit-scene")
        tap("vendors")
        verify(control("vendors").current && !control("products").current)
        tap("event")
        verify(control("workshop").current)
    }

    function test_buttons() {
        open(controlsPage)
        picture("kit-controls")

        release(press("spend"))
        verify(shows("floatingText"))
        compare(takeSounds(), ["Tap"])
        tap("locked")
        compare(control("tooltip/text").plainText, "Needs two equal blueprints")
        tap("translated")
        const point = press("translated")
        pass(0.7)
        release(point)
        compare(page.log, ["spend", "click", "held"])
        verify(!shows("floatingText") && !shows("tooltip"))
    }

    function test_aRefusedPurchaseFlashesForAQuarterSecond() {
        open(controlsPage)
        const price = control("tooDear/price")
        release(press("tooDear"))
        let lastFlashed = 0
        for (let frame = 2; frame < 40; ++frame) {
            frames(1)
            if (!Qt.colorEqual(price.color, Theme.loss))
                lastFlashed = frame / 60
        }
        fuzzyCompare(lastFlashed, 0.25, 0.04)
        compare(takeSounds(), ["Fail"])
    }

    function test_tooltipsWaitAndObeyTheSetting() {
        open(controlsPage)
        // The new player's tutorial has greeted them with its hop.
        pass(1)
        hover("explained")
        pass(0.2)
        verify(!shows("tooltip"))
        pass(0.25, 0.05)
        verify(shows("tooltip"))
        compare(driver.runningAnimations(), [], "a bubble under a resting pointer leaves the window at rest")
        // It keeps an eye on what it explains all the same, and goes once that moves.
        page.x += 40
        frames(1)
        verify(!shows("tooltip"), "the bubble went with its element's move")
        page.x -= 40
        hover("spend")
        verify(!shows("tooltip"))

        Overlay.tooltips = false
        hover("explained")
        pass(1)
        verify(!shows("tooltip"))

        Overlay.tooltips = true
        tap("info")
        settle()
        verify(shows("tooltip"))
    }

    function test_inputsReportAndStayBound() {
        open(controlsPage)
        tap("music")
        drag("volume", 400, 0)
        tap("increase")
        type("name/input", "s")
        tap("language")
        Overlay.toast("Saved to the cloud", "Sprites/Cloud")
        picture("kit-overlay")
        tap("options/option2")
        compare([page.music, page.volume, page.amount, page.name, page.language], [false, 1, 4, "Wrens", 2])

        page.name = "Robin"
        compare(control("name").text, "Robin")
        tap("language")
        back()
        verify(!shows("options"))
    }

    function test_aLongListKeepsOnlyTheRowsInView() {
        open(listsPage)
        picture("kit-lists")
        verify(!shows("row20"))
        wheel("rows", -2)
        compare(control("rows").offset, 120)
        control("rows").position = 1
        verify(shows("row249") && !shows("row0"))

        // Scrolled to the end, the list grows shorter, its rows change height and the window its size.
        control("rows").times = 100
        settle()
        verify(shows("row99"))
        control("rows").rowHeight = 30
        settle()
        driver.resizeWindow(800, 480)
        settle()
        control("rows").times = 3
        settle()
        verify(shows("row0") && shows("row2"))
        compare(control("rows").offset, 0)
    }

    function test_theBackKeyClosesOnlyTheTopPopup() {
        open(listsPage)
        tap("row1/story")
        picture("kit-popup")
        tap("burn")
        picture("kit-question")
        back()
        verify(shows("storyPopup") && !shows("question"))

        // The backdrop takes the tap that closes, so the button under it stays untouched.
        tap("row1/story")
        verify(!shows("storyPopup"))
    }
}
