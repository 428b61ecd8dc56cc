import QtQuick
import QtQuick.Layouts
import Wrenfall

// The options' help and privacy pages, almost as large as the window.
PopupFrame {
    id: root

    required property WebViewContext context

    objectName: "webPage"
    title: Loca.phrase("WebPageTitle")
    icon: "Sprites/News"
    preferredWidth: 880
    preferredHeight: 440
    onCloseRequested: context.OnClosed()

    WebView {
        Layout.fillWidth: true
        Layout.fillHeight: true
        url: root.context.TargetURL
        onClosed: root.context.OnClosed()
    }
}
