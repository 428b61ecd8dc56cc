import QtQuick
import Wrenfall

// The title of a page, panel or popup. The heading face's digits hang below the line and its 1 reads as a small I,
// so a title that holds a figure is set in the text face instead.
Label {
    readonly property bool holdsFigures: /[0-9]/.test(text)

    size: Theme.headingSize
    shrinks: !wraps
    // The heading face's letters sit high in their line.
    topPadding: holdsFigures ? 0 : size / 16
    bottomPadding: -topPadding
    font.family: holdsFigures ? Theme.textFont : Theme.headingFont
    font.weight: Font.Bold
}
