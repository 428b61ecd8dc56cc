import QtQuick
import Wrenfall

// Turns while something is awaited. With a delay, a short wait shows nothing.
TransformSizeSetter {
    id: root

    property color color: Theme.hud
    property alias delaySeconds: delay.duration

    size: 32
    Accessible.role: Accessible.Indicator
    Accessible.name: Loca.phrase("KitWaiting")

    DelayedActiveSetter {
        id: delay
        anchors.fill: parent
        duration: 0

        Arc {
            id: arc
            anchors.fill: parent
            value: 0.3
            thickness: root.width / 8
            roundEnds: true
            color: root.color
            trackColor: Qt.alpha(root.color, 0.2)
            rotation: 360 * turning.progress

            // On the beats: a wait that lasts is a game at rest.
            BeatLoop {
                id: turning

                running: arc.visible
                settles: false
                seconds: 0.9
            }
        }
    }
}
