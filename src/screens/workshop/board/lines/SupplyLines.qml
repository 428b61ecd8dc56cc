pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The lines into one unit. Those that follow a drag are drawn as items of their own: a pale road, with the state of
// the supply down its middle; the others are drawn together by the board's picture of its lines, and their items only
// hold what resting the pointer on them tells. A unit that is not on the board yet has no lines, and its holder stays
// out of what is drawn.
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
            visible: context.IsDrawn

            Rectangle {
                y: -height / 2
                width: line.context.Length
                height: 7
                visible: line.context.IsHeld
                color: Theme.paper
                opacity: line.context.Color.a
                antialiasing: true
            }

            Rectangle {
                y: -height / 2
                width: line.context.Length
                height: 3.5
                visible: line.context.IsHeld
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
