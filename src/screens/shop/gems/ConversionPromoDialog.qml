pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// A larger gem package in the place of the one picked: how many more gems, for how much more money.
PopupFrame {
    id: root

    required property ConversionPromoContext context

    objectName: "conversionPromo"
    title: context.PromoHeader
    icon: "Sprites/Premium"
    preferredWidth: 520
    closesOnBack: true

    Paragraph {
        objectName: "text"
        text: root.context.PromoText
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.padding

        ContextHolder {
            objectName: "picked"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            context: root.context.DefaultPackage

            GemPackageCard {
                picks: false
                toasts: false
                onRefused: noStore.point()
            }
        }

        Picture {
            sprite: "Glyphs/ArrowRight"
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
        }

        ContextHolder {
            objectName: "promoted"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            context: root.context.PromotedPackage

            GemPackageCard {
                picks: false
                toasts: false
                onRefused: noStore.point()
            }
        }
    }

    NoStoreNote {
        id: noStore
    }
}
