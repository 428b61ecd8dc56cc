pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// One level on the map: the token that its level-up can win, and its number. Two rings turn around the player's level,
// and the map scrolls to it whenever the map opens.
Pressable {
    id: root

    required property WorldmapLevelContext context
    // The map's scroll view, and where this button lies in its content.
    required property Scroller scroller
    required property real contentY

    readonly property bool isCurrent: context.IsActive || context.IsCollected
    readonly property real ringSize: width * 1.5

    // Once the map has its size, and not again while it stays open: the player may scroll away.
    property bool centred: false

    function centre() {
        // A map still being laid out passes through no height and an endless range: centred then, it would be
        // clamped back to the top once its height came.
        if (!isCurrent || centred || scroller.range <= 0 || scroller.height <= 0 || !isFinite(scroller.range))
            return
        scroller.scrollTo(contentY + height / 2 - scroller.height / 2)
        centred = true
    }

    objectName: "level" + context.Level
    width: 72
    height: 72
    accessibleName: Loca.format(context.IsCompleted ? "WorldmapLevelDone"
                                : context.IsCollected ? "WorldmapLevelWon"
                                : context.IsActive ? "WorldmapLevelNow" : "WorldmapLevelAhead",
                                context.Level, Loca.phraseOrText(context.Token))
    tooltip: accessibleName
    onClicked: context.OnButtonPressed()
    onIsCurrentChanged: {
        centred = false
        centre()
    }
    Component.onCompleted: centre()

    Connections {
        target: root.scroller

        function onRangeChanged() { root.centre() }
    }

    component Ring: Picture {
        id: ring

        property real turnSeconds: 5

        x: (root.width - width) / 2
        y: (root.height - height) / 2
        sprite: "Board/SelectionRing"
        rotation: -360 * turning.progress

        // Turns on the beats for as long as the map is open, and starts afresh at every opening.
        BeatLoop {
            id: turning

            running: root.isCurrent && root.visible
            settles: false
            seconds: ring.turnSeconds
        }
    }

    Ring {
        objectName: "ring1"
        visible: root.isCurrent
        width: root.ringSize
        height: root.ringSize
    }

    Ring {
        objectName: "ring2"
        visible: root.isCurrent
        width: root.ringSize * 0.82
        height: root.ringSize * 0.82
        opacity: 0.6
    }

    Box {
        anchors.fill: parent
        anchors.margins: root.isCurrent ? -4 : 0
        radius: width / 2
        color: root.context.IsCompleted ? Theme.inset : root.isCurrent ? Theme.gold : Theme.card
        borderWidth: Theme.outline
    }

    Picture {
        anchors.fill: parent
        anchors.margins: root.width * 0.16
        sprite: root.context.Token
        greyed: root.context.IsCompleted || root.context.IsCollected
    }

    Medallion {
        objectName: "done"
        visible: root.context.IsCompleted || root.context.IsCollected
        x: root.width - width * 0.8
        y: -height * 0.2
        size: 26
        sprite: "Glyphs/Check"
        color: Theme.green
        outlined: true
    }

    Badge {
        objectName: "number"
        x: (root.width - width) / 2
        y: root.height - height * 0.55
        width: Math.max(implicitWidth, 32)
        height: 20
        text: root.context.Level
        color: root.isCurrent ? Theme.green : Theme.hud
    }
}
