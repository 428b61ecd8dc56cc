pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The lines into one unit that follow a drag, each an item of its own: a pale road, with the state of the supply down
// its middle. The others are drawn together by the board's picture of its lines. A unit that is not on the board yet
// has no lines, and its holder stays out of what is drawn.
Item {
    id: root

    required property DraggableFactory context

    visible: context.IsOnBoard

    ArrayRepeater {
        model: root.context.Path.Lines

        Item {
            id: line

            required property SupplyLine context

            x: context.Start.x
            y: -context.Start.y
            rotation: -context.Angle
            visible: context.IsHeld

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
        }
    }
}
