import QtQuick
import Wrenfall

// A share from 0 to 1. With a text it is tall enough to carry it.
Box {
    id: root

    property real value: 0
    property color fillColor: Theme.green
    property string text
    // Above 0, the fill glides at that pace instead of jumping.
    property real changePerSecond: 0
    // Gliding to a lower value, it runs full and starts again.
    property alias neverReduce: glide.neverReduceFillAmount

    readonly property real share: value > 0 ? Math.min(value, 1) : 0
    readonly property real fill: changePerSecond > 0 ? glide.fillAmount : share

    implicitWidth: 120
    implicitHeight: text !== "" ? 18 : 8
    radius: height / 2
    color: Theme.track
    Accessible.role: Accessible.ProgressBar
    Accessible.name: text
    Component.onCompleted: glide.Finish()
    onVisibleChanged: glide.Finish()

    ImageFillAmountSmoothSetter {
        id: glide
        value: root.changePerSecond > 0 ? root.share : 0
        changePerSecond: root.changePerSecond
    }

    // The text twice: in ink on the track, and in the fill's contrast on the fill, which covers the first.
    component Legend: Figure {
        visible: text !== ""
        centered: true
        size: Theme.captionSize
        verticalAlignment: Text.AlignVCenter
    }

    Legend {
        anchors.fill: parent
        text: root.text
    }

    // In whole pixels: a fill that moved less than one is not drawn again, so a slow bar costs nothing between them.
    XAnchorWidthSetter {
        objectName: "fill"
        anchorPos: Qt.point(0, root.width > 0 ? Math.round(root.fill * root.width) / root.width : 0)
        height: root.height
        visible: root.fill > 0

        Box {
            width: Math.max(parent.width, height)
            height: parent.height
            radius: root.radius
            color: root.fillColor
            clip: root.text !== ""

            Legend {
                width: root.width
                height: root.height
                text: root.text
                color: Theme.inkOn(root.fillColor)
            }
        }
    }
}
