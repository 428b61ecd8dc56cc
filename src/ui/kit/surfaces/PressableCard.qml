import QtQuick
import Wrenfall

// A card that is chosen by a tap. Buttons on it keep their own taps.
Card {
    id: root

    property alias accessibleName: button.accessibleName
    property alias reason: button.reason
    readonly property alias hovered: button.hovered

    signal clicked

    background: MultipleTargetsButton {
        id: button
        anchors.fill: parent
        radius: root.radius
        onClicked: root.clicked()
    }
}
