import QtQuick

// A square.
Item {
    property int size: 0

    implicitWidth: size
    implicitHeight: size
}
