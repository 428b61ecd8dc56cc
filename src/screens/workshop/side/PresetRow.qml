pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// One slot for a layout.
Card {
    id: root

    required property FactoryPresetContext presets
    required property int slot
    property bool saved: false
    property bool locked: false

    objectName: "preset" + slot
    Layout.fillWidth: true
    padding: 6

    component Command: GameButton {
        required property int action

        visible: root.saved && !root.locked
        kind: GameButton.Quiet
        compact: true
        onClicked: root.presets.onPopupOpen(root.slot, action)
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Picture {
            sprite: root.locked ? "Sprites/Lock" : "Sprites/Scroll"
            greyed: !root.saved && !root.locked
            size: 28
        }

        ColumnLayout {
            Layout.leftMargin: 2
            spacing: 0

            Figure {
                Layout.fillWidth: true
                text: Loca.format("LayoutSlot", root.slot + 1)
                size: Theme.bodySize
            }

            Caption {
                objectName: "state"
                Layout.fillWidth: true
                phrase: root.locked ? "LayoutLocked" : root.saved ? "LayoutSaved" : "LayoutEmpty"
            }
        }

        Command {
            objectName: "clear"
            action: FactoryPresetContext.Reset
            glyph: "Trash"
            accessibleName: Loca.phrase("LayoutReset")
            tooltip: accessibleName
        }

        Command {
            objectName: "save"
            visible: !root.locked
            action: FactoryPresetContext.Save
            kind: root.saved ? GameButton.Quiet : GameButton.Free
            glyph: root.saved ? "Save" : ""
            text: root.saved ? "" : accessibleName
            accessibleName: Loca.phrase("LayoutSave")
            tooltip: root.saved ? accessibleName : ""
        }

        Command {
            objectName: "load"
            action: FactoryPresetContext.Load
            kind: GameButton.Free
            phrase: "LayoutLoad"
        }

        GameButton {
            objectName: "vip"
            visible: root.locked
            kind: GameButton.Quiet
            compact: true
            icon: "Sprites/Crown"
            phrase: "LayoutVip"
            onClicked: root.presets.OpenVIP()
        }
    }
}
