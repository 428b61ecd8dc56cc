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

    // Once the turn in which a pack's view model went is over, without another of it in its place.
    Timer {
        id: letGo
        interval: 0
        onTriggered: pack.showing = pack.shown !== null
    }

    // A pack grows out of its button and shrinks back into it before its popup goes. Each answer of the server
    // brings the selected pack anew, and its popup then takes the place of the last as it stood.
    PopupHolder {
        id: pack

        readonly property BoosterPackContext selected: root.context.SelectedBoosterPack
        // The pack on show: the one selected, or the last one while it shrinks away.
        property BoosterPackContext shown: null
        // From the selection until the popup has gone, whichever view model it shows meanwhile.
        property bool showing: false
        property bool replaced: false
        property string typeId
        property int tokens: -1
        // The button is taken once and let go, so that a pack opened later another way, such as by an event's
        // tokens, does not grow out of a button that had nothing to do with it; one out of sight leaves the middle.
        property Item opener: null

        function follow() {
            if (!selected)
                return
            replaced = showing && selected.BoosterPackTypeId === typeId
            typeId = selected.BoosterPackTypeId
            if (!showing) {
                opener = Overlay.opener && Overlay.opener.visible ? Overlay.opener : null
                Overlay.opener = null
            }
            showing = true
            shown = selected
        }

        onSelectedChanged: follow()
        // A view model that goes takes its popup along at once; unless another of the pack takes its place within
        // the same turn, the next selection opens the popup anew.
        onShownChanged: {
            if (!shown)
                letGo.restart()
        }
        Component.onCompleted: follow()

        open: shown !== null
        context: shown

        BoosterPackPopup {
            open: pack.selected !== null
            opener: pack.opener
            grows: !pack.replaced
            tokensBefore: pack.replaced ? pack.tokens : -1

            // The count that the next popup of this pack counts on from.
            onTokensShownChanged: pack.tokens = tokensShown
            Component.onCompleted: pack.tokens = tokensShown
            onClosed: {
                if (!pack.selected)
                    pack.shown = null
            }
        }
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
