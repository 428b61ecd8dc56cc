import QtQuick
import QtWebEngine

// The platform's web view. It is loaded only when a page is first shown, so that a game without the module still runs.
WebEngineView {
    id: root

    signal consoleLine(string line, url source)
    signal finished

    settings.playbackRequiresUserGesture: false
    settings.focusOnNavigationEnabled: true
    onJavaScriptConsoleMessage: (level, message, lineNumber, sourceID) => root.consoleLine(message, sourceID)
    onLoadingChanged: request => {
        if (request.status !== WebEngineView.LoadStartedStatus)
            root.finished()
    }
}
