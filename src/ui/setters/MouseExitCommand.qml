import QtQuick
import Wrenfall

// Raised when the pointer leaves its parent.
HoverHandler {
    signal raised

    enabled: Pointer.moving || hovered

    onHoveredChanged: {
        if (!hovered)
            raised()
    }
}
