import QtQuick

// A field's text.
QtObject {
    required property TextInput field
    readonly property string value: field.text
}
