import QtQuick
import QtQuick.Layouts
import Wrenfall

// Covers the game with one page of the kit, on a canvas scaled like the game's.
Rectangle {
    property alias page: loader.sourceComponent
    readonly property alias item: loader.item

    z: 1
    width: parent.width / scale
    height: parent.height / scale
    scale: CanvasScaler.factor
    transformOrigin: Item.TopLeft
    color: Theme.board

    ImageRaycastTargetSetter { anchors.fill: parent }

    Loader {
        id: loader
        anchors.fill: parent
    }

    OverlayLayer {}
}
