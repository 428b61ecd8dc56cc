import QtQuick
import Journeys

Journey {
    name: "Events"

    readonly property var overlay: ingame ? ingame.EventOverlayContext : null

    function openEventTab() {
        tap("tabs/EventGame")
        settle()
    }

    function test_anEventFromItsPreviewToItsOwnWorkshop() {
        playAs({ Level: 8, Gems: 200, Event: "Preview" })
        openEventTab()
        verify(overlay.ShowPreview)
        picture("event-preview")
        tap("eventPreview/goals")
        settle()
        picture("event-goals")
        tap("eventGoals/rules")
        picture("event-rules")
        tap("eventGoals/close")
        settle()

        pass(25 * 3600, 600)
        passUntil(() => overlay.ShowReady, "the start", 60)
        picture("event-ready")
        tap("smallPass/buy")
        passUntil(() => overlay.ShowEvent, "the event workshop")
        settle()
        picture("event-workshop")
    }
}
