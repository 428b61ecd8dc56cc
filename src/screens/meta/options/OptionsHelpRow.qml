import QtQuick
import QtQuick.Layouts
import Wrenfall

// A way out of the game, to a page or a letter.
ListRow {
    id: root

    signal clicked

    Layout.fillWidth: true

    GameButton {
        objectName: "open"
        compact: true
        kind: GameButton.Quiet
        glyph: "Forward"
        accessibleName: root.title
        onClicked: root.clicked()
    }
}
