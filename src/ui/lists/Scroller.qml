import QtQuick
import Wrenfall

// What scroll areas and lists share. Its bar lies just outside its edge, in the padding around it.
Item {
    id: root

    property bool horizontal: false
    // Scrolls to a share from 0 (the start) to 1 (the end) whenever it changes; negative is ignored.
    property alias position: positionSetter.value
    property alias contentWidth: view.contentWidth
    property alias contentHeight: view.contentHeight
    readonly property alias view: view

    readonly property real length: horizontal ? width : height
    readonly property real range: Math.max(0, (horizontal ? contentWidth : contentHeight) - length)
    readonly property real offset: horizontal ? view.contentX : view.contentY

    function scrollTo(offset) {
        view.cancelFlick()
        view[horizontal ? "contentX" : "contentY"] = Math.max(0, Math.min(range, offset))
    }

    onRangeChanged: {
        if (offset > range)
            scrollTo(range)
    }

    ScrollBarPositionSetter {
        id: positionSetter
        range: root.range
        onMoved: offset => root.scrollTo(offset)
    }

    Flickable {
        id: view
        anchors.fill: parent
        contentWidth: width
        clip: interactive
        interactive: root.range > 0.5
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: root.horizontal ? Flickable.HorizontalFlick : Flickable.VerticalFlick

        // Even steps, where a Flickable would fling.
        WheelHandler {
            enabled: view.interactive
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: event => root.scrollTo(root.offset - event.angleDelta.y / 2)
        }
    }

    MouseArea {
        id: bar

        readonly property real thumb: Math.max(24, root.length * root.length / Math.max(1, root.length + root.range))
        readonly property real start: root.range > 0 ? root.offset / root.range * (root.length - thumb) : 0

        function follow() {
            root.scrollTo(((root.horizontal ? mouseX : mouseY) - thumb / 2) / (root.length - thumb) * root.range)
        }

        x: root.horizontal ? 0 : root.width
        y: root.horizontal ? root.height : 0
        width: root.horizontal ? root.width : Theme.gap
        height: root.horizontal ? Theme.gap : root.height
        visible: view.interactive
        preventStealing: true
        onPressed: follow()
        onPositionChanged: follow()

        Box {
            x: root.horizontal ? bar.start : 2
            y: root.horizontal ? 2 : bar.start
            width: root.horizontal ? bar.thumb : 3
            height: root.horizontal ? 3 : bar.thumb
            color: bar.pressed || view.moving ? Theme.inkSoft : Theme.mutedLip
        }
    }
}
