pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// One multiplier. A tap unfolds what it does and where it comes from.
PressableCard {
    id: root

    required property MultiplierEntry context

    objectName: context.MultiplierName
    accessibleName: name.text + " " + context.MultiplierValue
    padding: 6
    onClicked: context.ToggleDetails()

    ColumnLayout {
        width: parent.width
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.gap

            Picture {
                sprite: "Effects/" + root.context.MultiplierName
                size: 28
            }

            Label {
                id: name
                Layout.fillWidth: true
                phrase: root.context.MultiplierName
                shrinks: true
            }

            Chip {
                objectName: "value"
                text: root.context.MultiplierValue
                color: root.context.BackgroundColor
                size: Theme.bodySize - 1
            }

            Picture {
                sprite: root.context.ShowDetails ? "Glyphs/ChevronUp" : "Glyphs/ChevronDown"
                color: Theme.inkFaint
                size: 14
            }
        }

        LazyItem {
            Layout.fillWidth: true
            Layout.margins: 2
            active: root.context.ShowDetails
            visible: active

            ColumnLayout {
                objectName: "details"
                spacing: 2

                Paragraph {
                    phrase: root.context.MultiplierDescription
                    size: Theme.captionSize
                    color: Theme.inkSoft
                }

                Divider {
                    Layout.topMargin: 2
                    Layout.bottomMargin: 2
                }

                PooledRepeater {
                    model: root.context.TooltipEntries

                    RowLayout {
                        id: source

                        required property MultiplierTooltipEntry context

                        objectName: context.Name

                        Label {
                            Layout.fillWidth: true
                            keyOrText: source.context.Name
                            size: Theme.bodySize - 1
                        }

                        RichLabel {
                            markup: source.context.Value
                            size: Theme.bodySize - 1
                            wraps: false
                            font.weight: Font.Bold
                        }
                    }
                }
            }
        }
    }
}
