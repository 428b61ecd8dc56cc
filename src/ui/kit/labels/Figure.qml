import QtQuick
import Wrenfall

// A number that matters.
Label {
    property bool large: false

    size: large ? Theme.headingSize : Theme.figureSize
    shrinks: !wraps
    font.weight: Font.Bold
}
