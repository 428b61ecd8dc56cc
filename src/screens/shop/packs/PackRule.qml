pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// A pack's guarantee, how much of it has come out, and the blueprints that can fulfil it.
ColumnLayout {
    id: root

    required property BoosterPackRuleEntry context
    required property int index

    objectName: "rule" + index
    spacing: Theme.gapSmall

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Label {
            objectName: "text"
            Layout.fillWidth: true
            text: root.context.Text
            shrinks: true
        }

        Chip {
            objectName: "found"
            color: root.context.Found >= root.context.Count ? Theme.paleGreen : Theme.inset
            text: Loca.format("BoosterPackRuleFoundFormat", root.context.Found, root.context.Count)
        }
    }

    Flow {
        Layout.fillWidth: true
        // A long row wraps to the width it is given instead of asking for more, which would lay it out again.
        Layout.preferredWidth: 0
        spacing: Theme.gapSmall

        PooledRepeater {
            model: root.context.BlueprintItems

            PressableCard {
                id: item

                required property BlueprintItemContext context

                objectName: "blueprint"
                implicitWidth: 34
                implicitHeight: 34
                padding: 3
                accessibleName: Loca.phraseOrText(context.LocaKey)
                onClicked: context.OnTooltip()

                Picture {
                    anchors.fill: parent
                    sprite: item.context.Icon
                }

                Tooltip {
                    text: Loca.phraseOrText(item.context.LocaKey)
                    pinned: item.context.Tooltip
                }
            }
        }
    }
}
