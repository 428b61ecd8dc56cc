import QtQuick
import QtQuick.Layouts

// Gets at least that height from its layout.
Item {
    property real value: 0

    implicitHeight: value
    Layout.minimumHeight: value
}
