pragma Singleton
import QtQuick

// The way to what lies over every screen. `OverlayLayer` does the showing.
QtObject {
    property Item layer
    property Item textPool

    // The player's setting.
    property bool tooltips: true
    // No tooltip opens while a button's panel of amounts is held open.
    property bool multiBuyPressed: false

    // The control that the player tapped to open a popup that grows out of it, until that popup takes it. Null means
    // the middle.
    property Item opener

    // A short message that goes by itself. The sprite may be empty.
    signal toast(string text, string sprite)
}
