import QtQuick
import QtQuick.Layouts
import Wrenfall

// One product that an expedition asks for. A tap goes to its factory.
PressableCard {
    id: root

    required property NeedEntry context

    objectName: context.ProductName
    accessibleName: Loca.phraseOrText(context.ProductName)
    reason: context.IsProductResearched ? "" : Loca.phrase("NeedResearchFirst")
    onClicked: context.OnNeededProductClicked()

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Picture {
            sprite: root.context.ProductIcon || "Sprites/Questionmark"
            greyed: !root.context.IsProductResearched
            size: 34
        }

        ColumnLayout {
            spacing: 2

            RowLayout {
                spacing: Theme.gapSmall

                Label {
                    Layout.fillWidth: true
                    text: root.accessibleName
                    font.weight: Font.DemiBold
                }

                Caption {
                    objectName: "state"
                    // The state keeps its words whole; a long product name gives way first.
                    Layout.maximumWidth: root.width * 0.6
                    Layout.minimumWidth: Math.min(implicitWidth, Layout.maximumWidth)
                    text: root.context.IsProductReady ? Loca.phrase("NeedMet")
                        : !root.context.IsProductResearched ? Loca.phrase("NeedNotResearched")
                        : root.context.IsNotProduced ? Loca.phrase("NeedNotProduced") : root.context.TimeRemaining
                    color: root.context.IsProductReady ? Theme.gain : root.context.IsNotProduced ? Theme.loss : Theme.inkSoft
                    font.weight: Font.DemiBold
                }
            }

            ProgressBar {
                Layout.fillWidth: true
                value: root.context.CurrentAmount / root.context.NeededAmount
                fillColor: root.context.IsProductReady ? Theme.green : Theme.blue
                text: Loca.format("NeedAmountFormat", Loca.count(Math.floor(root.context.CurrentAmount)),
                                  Loca.count(root.context.NeededAmount))
            }
        }
    }
}
