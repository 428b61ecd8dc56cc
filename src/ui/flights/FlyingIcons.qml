pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// Draws a pool's icons around this item's origin. Its items are made once.
Item {
    id: root

    required property FlyingIconPool pool
    property real iconSize: 32
    // Positions count upward, as on the board.
    property bool yUp: true

    Repeater {
        model: root.pool.Instances

        FlyingIconSprite {
            size: root.iconSize
            yUp: root.yUp
        }
    }
}
