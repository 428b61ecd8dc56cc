pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// The popups that belong to no workshop, back to front.
Item {
    id: root

    required property MetaContext context
    required property Ingame ingame

    // The dynasty's and the blueprints'

    PopupHolder {
        open: root.context.LayoutConfirmationPopup
        context: root.context.FactoryPresetContext

        PresetConfirmation {}
    }

    // The shops

    PopupHolder {
        open: root.context.ItemShopPopup
        context: root.context

        ItemShopDialog {}
    }

    // The gem shop may lie over the item shop.
    PopupHolder {
        open: root.context.PromotionPopup
        context: root.context

        GemShopDialog {}
    }

    PopupHolder {
        open: root.context.CrossPromoPopup
        context: root.context.IAPPopupContext

        ConfirmPopup {
            required property IAPPopupContext context

            objectName: "crossPromo"
            title: Loca.phrase("GemShopCrossPromo")
            text: Loca.phrase("GemShopCrossPromoInvite")
            onConfirmed: context.OnCrossPromoLink()
            onCloseRequested: context.OnCrossPromoDecline()
        }
    }

    PopupHolder {
        open: root.context.DiscordPromoPopup
        context: root.context.IAPPopupContext

        ConfirmPopup {
            required property IAPPopupContext context

            objectName: "communityPromo"
            title: Loca.phrase("GemShopCommunity")
            text: Loca.phrase("GemShopCommunityInvite")
            onConfirmed: context.OnDiscordPromoLink()
            onCloseRequested: context.OnDiscordPromoDecline()
        }
    }

    // The options, and what they lead to

    PopupHolder {
        open: root.context.PrivacyPopup
        context: root.context

        PrivacyDialog {}
    }
}
