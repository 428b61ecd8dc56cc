import QtQuick
import Wrenfall

// A setting that is on or off: its name at the left, the switch at the right.
ToggleChangedCommand {
    id: root

    property alias phrase: label.phrase
    property alias text: label.text

    implicitWidth: track.width + (text !== "" ? Math.ceil(label.implicitWidth) + Theme.gap : 0)
    implicitHeight: Math.max(36, label.implicitHeight)
    accessibleName: text
    opacity: usable ? 1 : 0.5

    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - track.width - Theme.gap
        wraps: true
    }

    ImageDependencyColorSetter {
        id: track
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        height: 24
        radius: height / 2
        value: root.checked
        trueColor: Theme.green
        falseColor: Theme.mutedLip

        Box {
            x: root.checked ? track.width - width - y : y
            y: 3
            width: root.down ? 22 : 18
            height: 18
            radius: height / 2
            color: Theme.paper

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
