import QtQuick
import QtQuick.Layouts
import Wrenfall

// What the game keeps about its player, and where.
PopupFrame {
    id: root

    required property MetaContext context

    objectName: "privacy"
    title: Loca.phrase("PrivacyTitle")
    icon: "Sprites/Lock"
    preferredWidth: 680
    onCloseRequested: context.OnClosePrivacy()

    RichLabel {
        objectName: "text"
        Layout.fillWidth: true
        markup: root.context.PrivacyText
    }

    LinkButton {
        objectName: "webVersion"
        phrase: "PrivacyWebVersion"
        onClicked: {
            root.context.OnClosePrivacy()
            root.context.OptionsContext.OnPrivacyClicked()
        }
    }
}
