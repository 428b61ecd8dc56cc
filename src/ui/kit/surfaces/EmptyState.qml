import QtQuick
import QtQuick.Layouts
import Wrenfall

// Stands where a list has nothing to show or a request has failed, and says what to do. Buttons may follow.
ColumnLayout {
    id: root

    property string sprite
    property string title
    property string text

    spacing: Theme.gap

    Medallion {
        Layout.alignment: Qt.AlignHCenter
        visible: root.sprite !== ""
        size: 64
        sprite: root.sprite
    }

    SubHeading {
        Layout.fillWidth: true
        visible: text !== ""
        text: root.title
        centered: true
        wraps: true
    }

    Paragraph {
        visible: text !== ""
        text: root.text
        color: Theme.inkSoft
        centered: true
    }
}
