pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// Everything that the window shows, back to front.
Item {
    id: root

    required property DrelMain context

    anchors.fill: parent

    ContextHolder {
        anchors.fill: parent
        context: root.context.Ingame

        IngameScreen { main: root.context }
    }

    ContextHolder {
        anchors.fill: parent
        context: root.context.LoadingContext

        LoadingScreen {}
    }

    PopupLayer {
        id: popups

        manager: root.context.PopupManager

        ManagedPopup {
            manager: root.context.PopupManager
            name: "Kyn"

            KynOverlay {}
        }

        ManagedPopup {
            manager: root.context.PopupManager
            name: "CrossPromo"

            CrossPromoPopup {}
        }

        ManagedPopup {
            manager: popups.manager
            name: "KynPopup"
            context: root.context.Ingame?.MetaContext?.KynPopup ?? null

            KynPromoPopup {}
        }
    }

    PopupHolder {
        open: root.context.SignInPrompt?.IsPending ?? false
        context: root.context.SignInPrompt

        SignInPromptDialog {}
    }

    AdLayer {
        context: root.context.Shop
    }

    OverlayLayer {}
}
