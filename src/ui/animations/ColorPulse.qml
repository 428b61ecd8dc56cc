import QtQuick

// A colour to bind to that swings between two others while `enabled`, and rests on the first otherwise.
QtObject {
    id: root

    property bool enabled: true
    property color color1: "white"
    property color color2: "lime"
    // Seconds for one way.
    property real duration: 0.5
    property bool linear: false
    property bool dontLoop: false

    readonly property color color: Qt.rgba(mix(color1.r, color2.r), mix(color1.g, color2.g), mix(color1.b, color2.b),
                                           mix(color1.a, color2.a))

    // From 0 to 1 on the way there, and on to 2 on the way back.
    property real phase

    function mix(first: real, second: real): real {
        const there = enabled ? Math.min(phase, 2 - phase) : 0
        return first + (second - first) * (linear ? there : 1 - Math.sqrt(1 - there * there))
    }

    NumberAnimation on phase {
        running: root.enabled
        loops: root.dontLoop ? 1 : Animation.Infinite
        from: 0
        to: root.dontLoop ? 1 : 2
        duration: 1000 * root.duration * to
    }
}
