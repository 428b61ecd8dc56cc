pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// Ten levels on one drawing of the map. An area that the player has not reached stays under its cover; the cover of
// one that is open lifts each time the map opens.
Item {
    id: root

    required property WorldmapAreaContext context
    required property Scroller scroller

    // In map units; the drawings are made at this size.
    readonly property real areaWidth: 960
    readonly property real areaHeight: 480
    // Where the ten buttons stand, along a path from left to right.
    readonly property var spots: [Qt.point(110, 330), Qt.point(200, 210), Qt.point(300, 320), Qt.point(390, 200),
                                  Qt.point(480, 310), Qt.point(570, 190), Qt.point(660, 300), Qt.point(750, 180),
                                  Qt.point(840, 290), Qt.point(880, 400)]
    // Three steps between every two buttons.
    readonly property var trail: {
        const steps = []
        for (let i = 0; i + 1 < spots.length; ++i) {
            for (let k = 1; k <= 3; ++k)
                steps.push(Qt.point(spots[i].x + (spots[i + 1].x - spots[i].x) * k / 4,
                                    spots[i].y + (spots[i + 1].y - spots[i].y) * k / 4))
        }
        return steps
    }

    readonly property bool isUnlocked: context.IsUnlocked
    // Within an area's height of the view. Only such an area holds its drawings (a drawing without a sprite lets go of its image) and its trail: twelve drawings at
    // the window's scale would hold tens of megabytes for areas the player cannot see. The buttons always stay, so
    // that the player's level can bring the map to itself before anything is drawn.
    readonly property real mapTop: context.Index * areaHeight
    readonly property bool near: mapTop + areaHeight > scroller.offset - areaHeight
                                 && mapTop < scroller.offset + scroller.height + areaHeight

    objectName: "area" + (context.Index + 1)
    width: areaWidth
    height: areaHeight

    Picture {
        objectName: "drawing"
        anchors.fill: parent
        sprite: root.near ? "Worldmap/Area" + (root.context.Index + 1) : ""
    }

    ArrayRepeater {
        model: root.near ? root.trail : 0

        Box {
            required property point modelData

            x: modelData.x - width / 2
            y: modelData.y - height / 2
            width: 12
            height: 12
            radius: 6
            color: Theme.card
            borderWidth: Theme.outline
        }
    }

    PooledRepeater {
        model: root.context.Levels

        WorldmapLevelButton {
            required property int index

            readonly property point spot: root.spots[index]

            x: spot.x - width / 2
            y: spot.y - height / 2
            scroller: root.scroller
            contentY: root.context.Index * root.areaHeight + y
        }
    }

    Box {
        x: Theme.gapLarge
        y: Theme.gapLarge
        width: name.implicitWidth + 2 * Theme.gapLarge
        height: 40
        radius: height / 2
        color: Theme.hud
        borderWidth: Theme.outline

        SubHeading {
            id: name
            objectName: "name"
            anchors.centerIn: parent
            phrase: "WorldmapArea" + (root.context.Index + 1)
            color: Theme.inkLight
        }
    }

    // The cover of an area still ahead, which also keeps its levels from taps.
    Item {
        id: cover

        anchors.fill: parent
        visible: opacity > 0

        Picture {
            objectName: "coverDrawing"
            anchors.fill: parent
            sprite: root.near ? "Worldmap/Cover" : ""
        }

        ImageRaycastTargetSetter {
            anchors.fill: parent
            value: !root.context.IsUnlocked
        }

        Column {
            anchors.centerIn: parent
            visible: !root.context.IsUnlocked
            spacing: Theme.gap

            Medallion {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 64
                sprite: "Glyphs/Lock"
                color: Theme.card
                outlined: true
            }

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                phrase: "WorldmapArea" + (root.context.Index + 1)
            }

            Label {
                objectName: "locked"
                anchors.horizontalCenter: parent.horizontalCenter
                text: Loca.format("WorldmapLocked", root.context.Index * 10)
                size: Theme.subHeadingSize
                color: Theme.inkSoft
            }
        }

        NumberAnimation on opacity {
            id: lift
            running: false
            to: 0
            duration: 1750
            easing.type: Easing.InQuint
        }
    }

    onIsUnlockedChanged: {
        if (isUnlocked)
            lift.start()
    }
    Component.onCompleted: {
        if (isUnlocked)
            lift.start()
    }
}
