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

        Caption {
            objectName: "loreEarned"
            Layout.fillWidth: true
            color: Theme.inkSoft
            text: Loca.format("LoreEarnedFormat", Loca.count(root.meta.AlltimeLore))
        }

        Caption {
            objectName: "nextStep"
            Layout.fillWidth: true
            visible: root.meta.NeededLoreForNextHigherConversion > root.meta.AlltimeLore
            color: Theme.inkSoft
            wraps: true
            text: Loca.format("LoreNextStepFormat", Loca.count(root.meta.NeededLoreForNextHigherConversion))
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
