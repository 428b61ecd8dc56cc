import QtQuick
import Wrenfall

// Shows one of two sprites.
Picture {
    property bool value: false
    property string trueImage
    property string falseImage

    sprite: value ? trueImage : falseImage
}
