import QtQuick
import QtQuick.Layouts
import Wrenfall

// The popup "CrossPromo": a web page of the hub's, almost as large as the window.
PopupFrame {
    id: root

    required property CrossPromoContext context

    objectName: "crossPromo"
    // A playable page wins over a video, as it does for the address.
    title: Loca.phrase(context.IsVideo && !context.IsPlayable ? "CrossPromoVideo" : "CrossPromoPage")
    icon: "Sprites/News"
    preferredWidth: 880
    preferredHeight: 440
    onCloseRequested: context.ClosePromo()

    CrossPromoWebview {
        Layout.fillWidth: true
        Layout.fillHeight: true
        context: root.context
    }
}
