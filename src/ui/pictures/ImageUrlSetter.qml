import QtQuick
import Wrenfall

// A web image with a spinner until it has come. It keeps its first image for good, so a pooled row uses `Picture`.
Item {
    id: root

    property string url
    property alias crops: picture.crops
    readonly property alias ready: picture.ready

    function download() {
        if (url !== "" && !picture.ready)
            picture.url = url
    }

    implicitWidth: 64
    implicitHeight: 64
    onUrlChanged: download()
    Component.onCompleted: download()

    Picture {
        id: picture
        anchors.fill: parent
    }

    Spinner {
        anchors.centerIn: parent
        size: 24
        visible: picture.url !== "" && !picture.ready
    }
}
