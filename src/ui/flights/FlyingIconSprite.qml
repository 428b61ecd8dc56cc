import QtQuick
import Wrenfall

// Draws one flying icon.
Picture {
    required property FlyingIcon context
    // Positions count upward, as on the board.
    property bool yUp: false

    x: context.Position.x - width / 2
    y: (yUp ? -context.Position.y : context.Position.y) - height / 2
    visible: context.IsFlying
    scale: context.Scale
    opacity: context.Opacity
    sprite: context.Sprite
}
