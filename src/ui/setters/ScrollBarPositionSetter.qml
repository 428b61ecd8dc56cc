import QtQuick

// Turns a share of a scroll range into an offset, once the range is known. A negative share is ignored.
QtObject {
    property real value: -1
    property real range: 0
    property bool isPending: false

    signal moved(real offset)

    function apply() {
        if (isPending && range > 0) {
            isPending = false
            moved(value * range)
        }
    }

    onRangeChanged: apply()
    onValueChanged: {
        isPending = value >= 0
        apply()
    }
}
