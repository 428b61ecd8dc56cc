import QtQuick

// Hides its children by moving them out of sight, so that they go on working.
Item {
    id: root

    property bool value: true

    transform: Translate {
        x: root.value ? 0 : 10000
        y: root.value ? 0 : 10000
    }
}
