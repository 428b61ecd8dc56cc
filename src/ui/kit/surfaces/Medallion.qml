import QtQuick
import Wrenfall

// A sprite on a disc, as at the head of a row.
TransformSizeSetter {
    id: root

    property alias sprite: picture.sprite
    property alias greyed: picture.greyed
    property alias color: disc.color
    property bool outlined: false

    size: 48

    Box {
        id: disc
        anchors.fill: parent
        radius: width / 2
        color: Theme.inset
        borderWidth: root.outlined ? Theme.outline : 0
    }

    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: root.width * 0.13
    }
}
