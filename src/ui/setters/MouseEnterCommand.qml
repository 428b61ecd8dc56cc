import QtQuick

// Raised when the pointer enters its parent.
HoverHandler {
    signal raised

    onHoveredChanged: {
        if (hovered)
            raised()
    }
}
