import QtQuick
import Wrenfall

// The way into the hub's offer of the week, while it is ready.
ContextHolder {
    id: root

    required property MetaContext meta

    objectName: "hubPromoButton"
    implicitWidth: 56
    implicitHeight: 56
    visible: meta.KynPopupAvailable && context !== null
    context: meta.KynPopup

    IconButton {
        required property KynPopupContext context

        glyph: ""
        icon: "Sprites/VipPoints"
        color: Theme.card
        accessibleName: Loca.phrase("HubPromoTitle")
        onClicked: context.OpenKynPopup()

        NotificationDot { visible: true }
    }
}
