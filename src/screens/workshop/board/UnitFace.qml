pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// A board unit's looks: its picture on a tinted disc, the running cycle around it, and its level below.
Item {
    id: root

    property alias background: disc.sprite
    property alias icon: picture.sprite
    property alias progress: ring.value
    property alias ringColor: ring.color
    property alias badgeColor: badge.color
    property int level
    property bool paused: false
    // Another unit lies exactly underneath.
    property bool stacked: false

    LazyItem {
        x: root.width * 0.1
        y: -x
        width: root.width
        height: root.height
        active: root.stacked

        Box {
            objectName: "stacked"
            radius: width / 2
            color: Theme.inset
            borderWidth: Theme.outline
        }
    }

    // The drawing has room around the rim for its shadow.
    Picture {
        anchors.fill: parent
        anchors.margins: -root.width / 14
        sprite: "Board/Unit"
    }

    Picture {
        id: disc
        anchors.fill: parent
        anchors.margins: root.width * 0.11
    }

    Arc {
        id: ring
        anchors.fill: parent
        anchors.margins: root.width * 0.025
        thickness: root.width * 0.085
        visible: !root.paused
    }

    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: root.width * 0.19
        greyed: root.paused
    }

    Badge {
        id: badge
        objectName: "level"
        x: (root.width - width) / 2
        y: root.height - height * 0.6
        width: Math.max(implicitWidth, 28)
        height: 18
        size: Theme.captionSize
        text: root.level
    }

    LazyItem {
        x: root.width - width * 0.85
        y: -height * 0.15
        width: 22
        height: 22
        active: root.paused

        Medallion {
            objectName: "paused"
            sprite: "Glyphs/Pause"
            color: Theme.gold
            outlined: true
        }
    }
}
