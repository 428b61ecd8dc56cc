import QtQuick
import Wrenfall

// The player's own save, and how it stands.
ListRow {
    id: root

    required property OptionsContext context

    objectName: "save"
    visible: context.ShowSaveInOptions
    icon: "Sprites/Cloud"
    title: Loca.phrase("OptionsSaveTitle")
    caption: context.SaveMessage !== "" ? Loca.phrase(context.SaveMessage) : ""

    GameButton {
        objectName: "saveNow"
        compact: true
        glyph: "Save"
        phrase: "OptionsSaveButton"
        busy: root.context.SaveInProgress
        reason: root.context.SaveReady || root.context.SaveInProgress ? "" : root.caption
        onClicked: root.context.OnConfirmSave()
    }
}
