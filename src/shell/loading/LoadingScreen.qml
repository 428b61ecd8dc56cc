import QtQuick
import Wrenfall

Rectangle {
    id: root

    required property LoadingContext context

    objectName: "loadingScreen"
    color: Theme.board

    Label {
        objectName: "loadingStep"
        anchors.centerIn: parent
        text: Loca.phrase(root.context.CurrentLoadingStepText) + root.context.Progress
    }
}
