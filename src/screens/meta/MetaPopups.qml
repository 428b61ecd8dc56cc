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
        open: root.context.MergeBlueprintPopup
        context: root.context.BlueprintsContext

        MergeBlueprintDialog {}
    }

    PopupHolder {
        open: root.context.MetaResetPopup
        context: root.context

        MetaResetDialog {}
    }

    PopupHolder {
        open: root.context.TrophiesPopup
        context: root.ingame.CoreGameViewContext ? root.ingame.CoreGameViewContext.TrophiesContext : null

        TrophiesDialog { onClosed: root.context.OnTrophiesClosed() }
    }

    PopupHolder {
        open: root.context.LayoutConfirmationPopup
        context: root.context.FactoryPresetContext

        PresetConfirmation {}
    }

    PopupHolder {
        open: root.context.ChangeDynastyPopup
        context: root.context.FriendsContext

        PortraitPicker {}
    }

    PopupHolder {
        open: root.context.DeleteFriendPopup
        context: root.context.FriendsContext

        DeleteFriendConfirmation {
            meta: root.context
        }
    }

    PopupHolder {
        open: root.context.RatingPopup
        context: root.context.RatingContext

        RatingDialog {
            meta: root.context
        }
    }

    // The shops

    PopupHolder {
        open: root.context.SelectedBoosterPack !== null
        context: root.context.SelectedBoosterPack

        BoosterPackPopup {}
    }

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

    AudioSourceClipSetter {
        sound: root.context.OptionsContext.Sound
        music: root.context.OptionsContext.Music
    }

    PopupHolder {
        open: root.context.OptionsPopup
        context: root.context.OptionsContext

        OptionsDialog { meta: root.context }
    }

    PopupHolder {
        open: root.context.OptionsContext.WebViewContext.IsMobile
        context: root.context.OptionsContext.WebViewContext

        WebPagePopup {}
    }

    PopupHolder {
        open: root.context.OptionsContext.ConfirmationPopup
        context: root.context.OptionsContext

        QuitConfirmation {}
    }

    PopupHolder {
        open: root.context.HardResetPopup
        context: root.context.HardResetContext

        HardResetDialog {}
    }

    PopupHolder {
        open: root.context.PrivacyPopup
        context: root.context

        PrivacyDialog {}
    }
}
