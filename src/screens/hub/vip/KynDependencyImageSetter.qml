import QtQuick
import Wrenfall

// A picture that shows one of two sprites by a bound value.
Picture {
    property bool value
    property string trueImage
    property string falseImage

    sprite: value ? trueImage : falseImage
}
