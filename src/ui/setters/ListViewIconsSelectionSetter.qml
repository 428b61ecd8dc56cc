import QtQuick
import Wrenfall

// An entry of a list, marked while the bound value is its index.
MultipleTargetsButton {
    required property int index
    property int value: -1

    selected: index === value
    selectedColor: Theme.gold
    radius: 6
    Accessible.role: Accessible.ListItem
}
