pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// The popups that belong to no workshop, back to front.
Item {
    id: root

    required property MetaContext context
    required property Ingame ingame

    // The way into the hub's offer of the week, under the menu.
    PromoPopupButton {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 80
        anchors.rightMargin: Theme.padding
        meta: root.context
    }

    // The dynasty's and the blueprints'

    PopupHolder {
        open: root.context.LayoutConfirmationPopup
        context: root.context.FactoryPresetContext

        PresetConfirmation {}
    }

    // The shops

    PopupHolder {
        open: root.context.SelectedBoosterPack !== null
        context: root.context.SelectedBoosterPack

        BoosterPackPopup {}
    }

    PopupHolder {
        open: root.context.CrossPromoPopup
        context: root.context.IAPPopupContext

        InvitationDialog { kind: "CrossPromo" }
    }

    PopupHolder {
        open: root.context.DiscordPromoPopup
        context: root.context.IAPPopupContext

        InvitationDialog { kind: "DiscordPromo" }
    }

    PopupHolder {
        open: root.context.ConversionPromoPopup
        context: root.context.ConversionPromoContext

        ConversionPromoDialog { onCloseRequested: root.context.OnCloseAllPopups() }
    }

    // The options, and what they lead to

    PopupHolder {
        open: root.context.PrivacyPopup
        context: root.context

        PrivacyDialog {}
    }
}
