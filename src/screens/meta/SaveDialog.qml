import QtQuick
import QtQuick.Layouts
import Wrenfall

// The save and sign-in panel: the player's save, the ways to sign in, and the hub account that holds every device's.
PopupFrame {
    id: root

    required property SaveContext context
    required property MetaContext meta

    objectName: "savePanel"
    title: Loca.phrase("SavePanelTitle")
    icon: "Sprites/Cloud"
    preferredWidth: 520
    onCloseRequested: meta.OnSaveClosed()
    Component.onCompleted: context.OnOpenedPopup()

    Paragraph {
        objectName: "text"
        text: !root.context.ShowAuthPanel ? Loca.phrase("SavePanelNoProvider")
            : root.context.IsSignedIn ? Loca.format("AuthSignedInAs", root.context.Username)
            : Loca.phrase("SavePanelText")
    }

    OptionsSaveRow {
        Layout.fillWidth: true
        context: root.meta.OptionsContext
    }

    PooledRepeater {
        model: root.context.AuthMethods

        AuthProviderRow { Layout.fillWidth: true }
    }

    ListRow {
        objectName: "hub"
        Layout.fillWidth: true
        icon: "Sprites/Globe"
        title: Loca.phrase("OptionsHubTitle")
        caption: Loca.phrase("SavePanelHubText")

        GameButton {
            objectName: "open"
            compact: true
            kind: GameButton.Quiet
            phrase: "OptionsOpen"
            accessibleName: Loca.phrase("OptionsHubTitle")
            onClicked: root.meta.OnVessaHubClicked()
        }
    }
}
