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

        IngameScreen {}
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
            manager: popups.manager
            name: "KynPopup"
            context: root.context.Ingame?.MetaContext?.KynPopup ?? null

            KynPromoPopup {}
        }
    }

    AdLayer {
        context: root.context.Shop
    }

    OverlayLayer {}
}
