import QtQuick

// Sweeps what it holds from right to left, again and again, around the place that it has in its clipping parent.
Item {
    id: root

    // Units per second.
    property real scrollSpeed: 10
    // How far it goes to either side.
    property real scrollDelay: 100

    transform: Translate {
        NumberAnimation on x {
            running: root.visible
            loops: Animation.Infinite
            from: root.scrollDelay
            to: -root.scrollDelay
            duration: 2000 * root.scrollDelay / root.scrollSpeed
        }
    }
}
