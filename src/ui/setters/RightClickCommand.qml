import QtQuick

// Raised by a right click on its parent. The other buttons pass through.
MouseArea {
    signal raised

    anchors.fill: parent
    acceptedButtons: Qt.RightButton
    onClicked: raised()
}
