import QtQuick
import Wrenfall

// A field's text, and a signal for each change that the player makes to it.
InputFieldValueGetter {
    signal edited

    Component.onCompleted: field.textEdited.connect(edited)
}
