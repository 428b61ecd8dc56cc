import QtQuick
import Wrenfall

// Asks before a layout is saved, loaded or cleared.
ConfirmPopup {
    id: root

    required property FactoryPresetContext context

    readonly property bool loads: context.SerialFunction === FactoryPresetContext.Load
    readonly property bool saves: context.SerialFunction === FactoryPresetContext.Save

    objectName: "presetConfirmation"
    title: Loca.format("LayoutSlot", context.PresetID + 1)
    icon: "Sprites/Scroll"
    text: context.ConfirmationString
    confirmText: Loca.phrase(loads ? "LayoutLoad" : saves ? "LayoutSave" : "LayoutReset")
    kind: loads || context.PresetEmpty ? GameButton.Free : GameButton.Danger
    onConfirmed: context.ParseSerializibleFunction()
    onCloseRequested: context.onPopupClose()
}
