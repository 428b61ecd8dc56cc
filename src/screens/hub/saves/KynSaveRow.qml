pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// One save: when it was last played and what it holds. This device's own is saved, any other one played.
ListRow {
    id: root

    required property KynSaveContext context
    required property int index
    property bool saving: false

    objectName: "save" + index
    icon: "Sprites/Cloud"
    selected: context.IsCurrentSavegame
    title: context.SaveTime

    details: Flow {
        Layout.fillWidth: true
        spacing: Theme.gap

        PooledRepeater {
            model: root.context.Meta

            Caption {
                required property KynSaveMetaContext context

                text: context.Key + ": " + context.Value
            }
        }
    }

    Chip {
        visible: root.context.IsCurrentSavegame
        icon: "Sprites/Check"
        text: Loca.phrase("KynCurrentSave")
        color: Theme.paleGreen
    }

    GameButton {
        objectName: "save"
        visible: root.context.IsCurrentSavegame
        compact: true
        glyph: "Upload"
        phrase: "KynSaveNow"
        busy: root.saving
        onClicked: root.context.OnSave()
    }

    GameButton {
        objectName: "load"
        visible: !root.context.IsCurrentSavegame
        compact: true
        glyph: "Download"
        phrase: "KynLoad"
        busy: root.saving
        onClicked: root.context.OnLoad()
    }

    IconButton {
        objectName: "delete"
        glyph: "Trash"
        color: Theme.card
        accessibleName: Loca.phrase("KynDelete")
        tooltip: Loca.phrase("KynDelete")
        onClicked: root.context.OnDelete()
    }
}
