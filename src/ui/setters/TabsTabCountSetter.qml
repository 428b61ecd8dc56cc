import QtQuick

// Shows the first `value` tabs. A negative value is ignored.
QtObject {
    required property Item tabs
    property int value: -1

    function apply() {
        for (let i = 0; value >= 0 && tabs && i < tabs.children.length; ++i)
            tabs.children[i].visible = i < value
    }

    onValueChanged: apply()
    Component.onCompleted: apply()
}
