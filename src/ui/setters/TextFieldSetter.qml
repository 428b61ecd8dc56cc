import QtQuick
import Wrenfall

// Writes a bound text, or the phrase that it names, into a field. A name without a phrase empties the field.
QtObject {
    required property TextInput field
    property string value
    property bool isLocaKey: false

    function apply() {
        const text = isLocaKey ? Loca.phraseOrEmpty(value) : value
        if (field && field.text !== text)
            field.text = text
    }

    onValueChanged: apply()
    Component.onCompleted: apply()
}
