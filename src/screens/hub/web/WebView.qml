import QtQuick
import Wrenfall

// An in-game web page over this item's rectangle, for as long as it is shown. The address is read when it is shown;
// a page that is showing is not reloaded.
Item {
    id: root

    property string url
    // Shows a spinner until the page has loaded, and only then the page.
    property bool waitsForPage: false
    // Another game's page: the game's own sound is quiet while it shows.
    property bool mutesGame: false
    property bool showing: false
    // The address that the page was opened with.
    property string openedUrl

    signal closed

    objectName: "webView"
    onVisibleChanged: visible ? open() : close()
    Component.onCompleted: if (visible) open()
    Component.onDestruction: close()

    function open() {
        if (showing || url === "" || url.startsWith("data:text"))
            return
        openedUrl = url
        // The page needs a renderer that draws on the graphics card; without one, the system's browser shows it.
        if (GraphicsInfo.api === GraphicsInfo.Software) {
            openOutside()
            return
        }
        showing = true
        loaded = !waitsForPage
        if (mutesGame)
            bridge.muteGame(true)
    }

    // The device answers at once whether it had anything to open the page with.
    function openOutside() {
        notOpened = false
        opening = true
        notOpened = !bridge.openOutside(openedUrl) || notOpened
        opening = false
        openedOutside = true
    }

    function close() {
        openedOutside = false
        notOpened = false
        if (!showing)
            return
        showing = false
        if (mutesGame)
            bridge.muteGame(false)
        root.closed()
    }

    property bool loaded: true
    property bool openedOutside: false
    // The system's browser was asked and did not come.
    property bool notOpened: false
    property bool opening: false

    UnopenedLinks {
        answersItself: root.opening
        onNotOpened: {
            if (root.opening)
                root.notOpened = true
        }
    }

    WebMessageBridge {
        id: bridge
        loadedUrl: root.openedUrl
        onQuitRequested: root.close()
    }

    BackKeyHandler {
        enabled: root.showing
        onPressed: root.close()
    }

    Loader {
        id: page

        anchors.fill: parent
        active: root.showing
        visible: root.loaded
        source: "WebEnginePage.qml"
        onStatusChanged: {
            if (status === Loader.Ready) {
                item.url = root.openedUrl
            } else if (status === Loader.Error) {
                // Without the web view, the system's browser shows the page.
                root.openOutside()
                root.loaded = true
            }
        }
    }

    Connections {
        target: page.item
        ignoreUnknownSignals: true

        function onConsoleLine(line, source) { bridge.receive(line, source) }
        function onFinished() { root.loaded = true }
    }

    Spinner {
        anchors.centerIn: parent
        visible: root.showing && !root.loaded
    }

    EmptyState {
        objectName: "openedOutside"
        anchors.centerIn: parent
        visible: root.openedOutside
        sprite: "Sprites/News"
        title: Loca.phrase(root.notOpened ? "WebPageNotOpened" : "WebPageOutside")
        text: Loca.phrase(root.notOpened ? "WebPageNotOpenedText" : "WebPageOutsideText")
    }
}
