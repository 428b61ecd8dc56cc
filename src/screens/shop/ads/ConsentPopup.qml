import QtQuick
import QtQuick.Layouts
import Wrenfall

// Both answers look alike, so that neither is the one to fall into.
PopupFrame {
    id: root

    required property PersonalizedAdsConsent context

    objectName: "consent"
    title: Loca.phrase("AdConsentTitle")
    icon: "Sprites/Video"
    preferredWidth: 460
    closable: false
    closesOnBack: true
    onCloseRequested: context.OnNoAds()

    Paragraph {
        phrase: "AdConsentIntro"
    }

    Paragraph {
        phrase: "AdConsentQuestion"
    }

    RowLayout {
        spacing: Theme.gap

        PopupButton {
            objectName: "generic"
            phrase: "AdConsentGeneric"
            onClicked: root.context.OnGenericAds()
        }

        PopupButton {
            objectName: "tailored"
            phrase: "AdConsentTailored"
            onClicked: root.context.OnTailoredAds()
        }
    }

    RowLayout {
        spacing: Theme.gap

        Caption {
            Layout.fillWidth: true
            wraps: true
            phrase: "AdConsentChangeHint"
        }

        LinkButton {
            objectName: "later"
            phrase: "AdConsentLater"
            onClicked: root.context.OnNoAds()
        }
    }
}
