import QtQuick

// The index that the player selected last.
QtObject {
    property int value: -1

    signal selected(int index)

    function select(index) {
        value = index
        selected(index)
    }
}
