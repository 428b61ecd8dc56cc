import QtQuick
import Wrenfall

// An outlined figure pinned onto something, such as a factory's level.
Chip {
    color: Theme.hud
    borderWidth: Theme.outline
    size: Theme.bodySize - 1
}
