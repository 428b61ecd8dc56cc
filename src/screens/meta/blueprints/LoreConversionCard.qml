import QtQuick
import QtQuick.Layouts
import Wrenfall

// The lore that a level-up's points bring now, what a conversion would make of it, and the way to it.
Inset {
    id: root

    required property MetaContext meta

    objectName: "loreConversion"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gapSmall

            Picture {
                sprite: "Sprites/Lore"
                size: 20
            }

            SubHeading {
                Layout.fillWidth: true
                phrase: "LoreConversionTitle"
            }

            InfoIcon {
                objectName: "rateTooltip"
                text: root.meta.PointsToLoreTooltip
            }
        }

        RichLabel {
            objectName: "rate"
            Layout.fillWidth: true
            markup: Loca.format("LoreConversionRates", root.meta.CurrentPointsToLoreConversion,
                                root.meta.NewPointsToLoreConversion)
        }

        GameButton {
            objectName: "convert"
            Layout.fillWidth: true
            compact: true
            phrase: "LoreConversionOpen"
            onClicked: root.meta.OnMetaResetClicked()
        }
    }
}
