import QtQuick
import QtQuick.Layouts
import Wrenfall

// One of a popup's `buttons`. They share the width equally.
GameButton {
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
}
