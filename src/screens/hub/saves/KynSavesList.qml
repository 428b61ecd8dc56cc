pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The account's saves of this game, with the one that this device plays marked.
ColumnLayout {
    id: root

    required property KynSavesContext context
    // For the busy state of a save under way.
    property KynContext overlay

    objectName: "saves"
    spacing: Theme.gap

    SectionLabel {
        Layout.fillWidth: true
        phrase: "KynSavesHeader"
    }

    PooledList {
        objectName: "list"
        Layout.fillWidth: true
        Layout.fillHeight: true
        model: root.context.Saves
        // A few saves at most; each row is as tall as its dates need.
        rowHeight: 0
        emptySprite: "Sprites/Cloud"
        emptyTitle: Loca.phrase("KynNoSaves")
        emptyText: Loca.phrase("KynNoSavesText")

        KynSaveRow {
            saving: root.overlay?.SaveInProgress ?? false
        }
    }
}
