import QtQuick
import QtQuick.Layouts

// Takes the room that is left in a layout: across, or down when it is vertical.
Item {
    property bool vertical: false

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
}
