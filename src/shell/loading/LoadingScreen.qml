import QtQuick
import Wrenfall

Rectangle {
    id: root

    required property LoadingContext context

    objectName: "loadingScreen"
    visible: root.context.ShowLoadingScreen
    color: Theme.board

    Label {
        objectName: "loadingStep"
        anchors.centerIn: parent
        text: root.context.CurrentLoadingStepText ? Loca.phrase(root.context.CurrentLoadingStepText) + root.context.Progress : ""
    }
}
