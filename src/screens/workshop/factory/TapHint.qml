import QtQuick
import Wrenfall

// A hand that taps on the spot where it is put.
Item {
    id: root

    property real size: 36
    // Down and back up in a round: slowly down, quickly up again.
    readonly property real lift: {
        const down = 450 / 650
        const share = tapping.progress
        if (share < down) {
            const t = share / down
            return root.size / 6 * (1 - (1 - t) * (1 - t))
        }
        const t = (share - down) / (1 - down)
        return root.size / 6 * (1 - t * t)
    }

    objectName: "tapHint"

    Picture {
        x: -root.size * 0.4 + root.lift / 2
        y: root.lift
        sprite: "Sprites/Hand"
        size: root.size
    }

    // On the beats: the hand waits for the player, and a game that waits is at rest.
    BeatLoop {
        id: tapping

        running: root.visible
        settles: false
        seconds: 0.65
    }
}
