import QtQuick

// Raised when the pointer leaves its parent.
HoverHandler {
    signal raised

    onHoveredChanged: {
        if (!hovered)
            raised()
    }
}
