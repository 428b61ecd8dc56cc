import QtQuick
import Wrenfall

// One entry among several.
Surface {
    property bool selected: false

    color: selected ? Theme.highlight : Theme.paper
    borderWidth: selected ? 2 : 1
    borderColor: selected ? Theme.goldLip : Theme.hairline
}
