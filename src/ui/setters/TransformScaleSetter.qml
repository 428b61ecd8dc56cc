import QtQuick

// Scales its target by the value.
Binding {
    property: "scale"
}
