import QtQuick
import Wrenfall

// A box in one of two colours.
Box {
    property bool value: false
    property color trueColor
    property color falseColor

    color: value ? trueColor : falseColor
}
