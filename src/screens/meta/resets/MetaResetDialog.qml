pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The lore conversion: free with a new start, or for gems with a gentler one or none at all.
PopupFrame {
    id: root

    required property MetaContext context

    readonly property MetaResetPopupContext popup: context.MetaResetPopupContext

    objectName: "loreConversion"
    title: Loca.phrase("LoreConversionTitle")
    icon: "Sprites/Lore"
    preferredWidth: 560
    onCloseRequested: popup.OnMetaResetClosed()

    RichLabel {
        objectName: "rates"
        Layout.fillWidth: true
        markup: Loca.format("LoreConversionRates", root.context.CurrentPointsToLoreConversion,
                            root.context.NewPointsToLoreConversion)
    }

    Paragraph {
        phrase: "LoreConversionText"
        color: Theme.inkSoft
    }

    Paragraph {
        objectName: "noEffect"
        visible: root.popup.ShowNoPositiveEffect
        phrase: "LoreConversionNoEffect"
        color: Theme.loss
    }

    Paragraph {
        objectName: "levelTooLow"
        visible: root.popup.ShowLevelTooLow
        phrase: "LoreConversionLevelTooLow"
        color: Theme.loss
    }

    component Option: Card {
        id: option

        property string heading
        property string detail
        default property alias action: slot.data

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.fillHeight: true
        padding: Theme.gap

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gapSmall

            SubHeading {
                Layout.fillWidth: true
                text: option.heading
                centered: true
                wraps: true
            }

            Caption {
                Layout.fillWidth: true
                text: option.detail
                wraps: true
                centered: true
            }

            Spacer { vertical: true }

            Item {
                id: slot
                Layout.fillWidth: true
                implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Option {
            heading: Loca.phrase("LoreConversionFree")
            detail: Loca.phrase("LoreConversionFreeText")

            GameButton {
                objectName: "convertFree"
                width: parent.width
                phrase: "LoreConversionConvert"
                onClicked: root.popup.ExecuteMetaReset()
            }
        }

        Option {
            heading: Loca.phrase("PremiumMetaReset")
            detail: Loca.format("LoreConversionPremiumText", root.popup.PremiumLevelAfterRestart,
                                root.popup.CurrentLevel)

            PurchaseButton {
                objectName: "convertPremium"
                width: parent.width
                context: root.popup.PremiumMetaReset
            }
        }

        Option {
            heading: Loca.phrase("PremiumMetaNoReset")
            detail: Loca.phrase("LoreConversionNoResetText")

            PurchaseButton {
                objectName: "convertNoReset"
                width: parent.width
                context: root.popup.PremiumMetaNoReset
            }
        }
    }
}
