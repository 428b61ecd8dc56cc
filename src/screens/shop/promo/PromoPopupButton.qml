pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The way into the hub's offer, while it is ready.
ContextHolder {
    id: root

    required property MetaContext meta
    // Whether its dot may call for the player now.
    property bool dotAllowed: true

    objectName: "hubPromoButton"
    implicitWidth: 56
    implicitHeight: 56
    visible: meta.KynPopupAvailable && context !== null
    context: meta.KynPopup

    IconButton {
        required property KynPopupContext context

        objectName: "crown"
        glyph: ""
        icon: "Sprites/VipPoints"
        color: Theme.card
        // A crown alone does not say what it leads to: it is named as the popup it opens is headed.
        accessibleName: context.IsTitleActive ? context.Title : Loca.phrase("HubPromoTitle")
        tooltip: accessibleName
        onClicked: context.OpenKynPopup()

        NotificationDot {
            objectName: "dot"
            visible: root.dotAllowed
        }
    }
}
