import QtQuick
import Wrenfall

// Sweeps what it holds from right to left, again and again, around the place that it has in its clipping parent.
Item {
    id: root

    // Units per second.
    property real scrollSpeed: 10
    // How far it goes to either side.
    property real scrollDelay: 100

    transform: Translate {
        x: root.scrollDelay * (1 - 2 * sweep.progress)
    }

    // On the beats: a sheen over a screen left open keeps the game at rest.
    BeatLoop {
        id: sweep

        running: root.visible
        settles: false
        seconds: 2 * root.scrollDelay / root.scrollSpeed
    }
}
