import QtQuick
import Journeys
import Wrenfall

Journey {
    id: journey
    name: "Motion"

    Component {
        id: stageComponent

        Item {
            property alias first: first
            property alias second: second
            property alias popup: popup
            property alias panel: panel
            property alias pulse: pulse
            property alias counter: counter
            readonly property string price: Loca.money(1234.5e6)

            width: 800
            height: 480

            RewardFlight { id: first; x: 372; y: 212 }
            RewardFlight { id: second; objectName: "second" }
            RewardDestination { id: gems; place: RewardDestination.GemsPos; x: 700; y: 20 }
            RewardDestination { place: RewardDestination.TimeWarpItemsPos }
            ColorPulse { id: pulse; color1: "black"; color2: "white"; linear: true }
            LongSmoothener { id: counter; data: 100; maxUpdateTime: 1 }
            GlowAnimation {}
            BackgroundScroller {}
            AudioSourceClipSetter {}

            BonusPackPopupAnimation {
                id: popup
                anchors.fill: parent
                buttonPos: gems

                Item { id: panel; objectName: "PanelBG"; width: 200; height: 100 }
            }
        }
    }

    function withStage(play) {
        start()
        const stage = stageComponent.createObject(journey)
        try {
            frames(1)
            play(stage)
        } finally {
            stage.destroy()
            frames(1)
        }
    }

    function receive(flight, icon) {
        flight.value = icon
        flight.value = ""
    }

    function test_oneRewardFliesAtATime() {
        withStage(stage => {
            stage.first.noRewardAnim = true
            receive(stage.first, "Sprites/Premium")
            verify(!stage.first.icon.IsFlying)
            stage.first.noRewardAnim = false

            stage.second.waitForClosedWorldmap = stage.second.worldmapOpen = true
            receive(stage.second, "Sprites/TimeWarp_S")
            receive(stage.first, "Sprites/Premium")
            pass(1.3)
            const sprite = stage.first.children[0]
            compare(sprite.sprite, "GemShopUI/HandFullOfGems")
            compare(sprite.mapToItem(stage, sprite.width / 2, sprite.height / 2), Qt.point(700, 20))

            stage.second.worldmapOpen = false
            frames(1)
            verify(!sprite.visible && stage.second.icon.IsFlying)
            pass(1.5)
            verify(!stage.second.icon.IsFlying)
        })
    }

    function test_aPanelGrowsOutOfItsButton() {
        withStage(stage => {
            stage.popup.open = true
            pass(1)
            compare(Qt.point(stage.panel.x, stage.panel.y), Qt.point(300, 190))
            verify(stage.panel.enabled)

            stage.popup.open = false
            pass(0.1)
            stage.popup.open = true
            compare(Qt.point(stage.panel.x, stage.panel.y), Qt.point(600, -30))
            verify(stage.popup.visible && !stage.panel.enabled)

            stage.popup.open = false
            pass(1)
            verify(!stage.popup.visible)
        })
    }

    function test_valuesFollowTimeAndLanguage() {
        withStage(stage => {
            stage.counter.data = 700
            frames(29)
            verify(stage.counter.value > 350 && stage.counter.value < 450)
            verify(stage.pulse.color.r > 0.9)
            frames(31)
            compare(stage.counter.value, 700)
            verify(stage.pulse.color.r < 0.1)

            compare(stage.price, "$1.2E9")
            driver.switchLanguage("German")
            compare(stage.price, "$1,2E9")
        })
    }

    function test_minimisingSilencesTheMusicAndKeepsThePreferences() {
        setPreference("Language", "French")
        withStage(stage => {
            compare(Loca.language, "French")
            CanvasScaler.apply(1)
            verify(driver.musicAudible)
            minimise()
            verify(!driver.musicAudible)
            compare(JSON.parse(readFile("preferences.json")).UICanvasScaling, "1")
            restore()
            verify(driver.musicAudible)
        })
    }
}
