pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The lines into one unit: a pale road, with the state of the supply down its middle. A unit that is not on the board
// yet has no lines, and its holder stays out of what is drawn.
Item {
    id: root

    required property DraggableFactory context

    visible: context.IsOnBoard

    ArrayRepeater {
        model: root.context.Path.Lines

        Item {
            id: line

            required property SupplyLine context

            objectName: context.From + "To" + context.To
            x: context.Start.x
            y: -context.Start.y
            rotation: -context.Angle
            visible: context.IsShown

            Rectangle {
                y: -height / 2
                width: line.context.Length
                height: 7
                color: Theme.paper
                opacity: line.context.Color.a
                antialiasing: true
            }

            Rectangle {
                y: -height / 2
                width: line.context.Length
                height: 3.5
                color: line.context.Color
                antialiasing: true
            }

            // Resting the pointer on the line tells what its colour says.
            Item {
                objectName: "meaning"
                y: -height / 2
                width: line.context.Length
                height: 16
                visible: line.context.Meaning !== ""

                Tooltip {
                    text: Loca.format(line.context.Meaning, Loca.phraseOrText(line.context.From),
                                      Loca.phraseOrText(line.context.To))
                }
            }
        }
    }
}
