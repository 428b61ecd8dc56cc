import QtQuick
import Wrenfall

// Names a group inside a panel.
Label {
    color: Theme.hud
    font.weight: Font.Bold
}
