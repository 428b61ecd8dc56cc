import QtQuick
import Wrenfall

// Asks for the opposite of `checked` at each tap. `checked` itself stays bound to the view model.
Pressable {
    property bool checked: false

    signal toggled(bool checked)

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    onClicked: toggled(!checked)
}
