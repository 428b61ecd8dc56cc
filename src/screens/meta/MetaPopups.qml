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
        open: root.context.TrophiesPopup
        context: root.ingame.CoreGameViewContext ? root.ingame.CoreGameViewContext.TrophiesContext : null

        TrophiesDialog { onClosed: root.context.OnTrophiesClosed() }
    }

    PopupHolder {
        open: root.context.LayoutConfirmationPopup
        context: root.context.FactoryPresetContext

        PresetConfirmation {}
    }

    // The shops

    // The options, and what they lead to

    PopupHolder {
        open: root.context.PrivacyPopup
        context: root.context

        PrivacyDialog {}
    }
}
