import QtQuick
import Wrenfall

// Another game's page, or one that the hub's news link to, in the popup "CrossPromo": it waits for the page behind a
// spinner and keeps the game quiet while it shows.
WebView {
    required property CrossPromoContext context

    objectName: "crossPromoPage"
    url: context.TargetURL
    waitsForPage: true
    mutesGame: true
    onClosed: context.ClosePromo()
}
