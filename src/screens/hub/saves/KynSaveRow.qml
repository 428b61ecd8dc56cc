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
    titleWraps: true
    title: Loca.format("KynSaveTime", context.SaveTime)

    details: Column {
        Layout.fillWidth: true

        Caption {
            objectName: "thisDevice"
            width: parent?.width ?? 0
            visible: root.context.IsCurrentSavegame
            phrase: "KynThisDevice"
            wraps: true
        }

        PooledRepeater {
            model: root.context.Meta

            Caption {
                required property KynSaveMetaContext context

                width: parent?.width ?? 0
                text: context.Key + ": " + context.Value
                wraps: true
            }
        }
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
        color: Theme.loss
        accessibleName: Loca.phrase("KynDelete")
        tooltip: Loca.phrase("KynDelete")
        onClicked: root.context.OnDelete()
    }
}
