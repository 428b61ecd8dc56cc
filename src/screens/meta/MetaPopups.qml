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
        open: root.context.OptionsContext.ConfirmationPopup
        context: root.context.OptionsContext

        QuitConfirmation {}
    }

    PopupHolder {
        open: root.context.PrivacyPopup
        context: root.context

        PrivacyDialog {}
    }
}
