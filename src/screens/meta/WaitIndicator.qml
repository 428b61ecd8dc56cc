import QtQuick
import QtQuick.Layouts
import Wrenfall

// Takes all input while the server is asked. A quick answer comes before anything is seen of it.
Item {
    objectName: "wait"

    ImageRaycastTargetSetter { anchors.fill: parent }

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop

        SequentialAnimation on opacity {
            PropertyAction { value: 0 }
            PauseAnimation { duration: 250 }
            NumberAnimation { to: 1; duration: Theme.ease }
        }

        Panel {
            anchors.centerIn: parent
            padding: Theme.gapLarge

            RowLayout {
                anchors.fill: parent
                spacing: Theme.padding

                Spinner {}
                SubHeading { phrase: "WaitingForServer" }
            }
        }
    }
}
