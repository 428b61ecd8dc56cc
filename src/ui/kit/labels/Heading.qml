import QtQuick
import Wrenfall

// The title of a page, panel or popup. Never for figures: this face's digits hang below the line.
Label {
    size: Theme.headingSize
    shrinks: !wraps
    // Its letters sit high in their line.
    topPadding: size / 16
    bottomPadding: -topPadding
    font.family: Theme.headingFont
    font.weight: Font.Bold
}
