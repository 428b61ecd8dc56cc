import QtQuick
import QtQuick.Layouts
import Wrenfall

// Running text that takes the width of its layout.
Label {
    Layout.fillWidth: true
    wraps: true
    lineHeight: 1.1
}
