import QtQuick
import Wrenfall

// Small print under or beside something else.
Label {
    size: Theme.captionSize
    color: Theme.inkSoft
}
