import QtQuick

// Shows its children on some kinds of device only.
Item {
    property bool enabledOnStandalone: true
    property bool enabledOnMobile: true
    property bool enabledOnWebGL: true

    implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
    implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
    visible: Qt.platform.os === "android" || Qt.platform.os === "ios" ? enabledOnMobile
           : Qt.platform.os === "wasm" ? enabledOnWebGL : enabledOnStandalone
}
