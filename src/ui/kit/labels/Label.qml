import QtQuick
import Wrenfall

// Plain body text on one line. The other labels are its styles.
Text {
    // A phrase key.
    property string phrase
    // For a bound value that is a phrase key at times and a finished text at others.
    property string keyOrText
    property bool wraps: false
    // Gets smaller, down to the caption's size, before it is cut short.
    property bool shrinks: false
    property bool centered: false
    property int size: Theme.bodySize

    text: phrase !== "" ? Loca.phrase(phrase) : keyOrText !== "" ? Loca.phraseOrText(keyOrText) : ""
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: size
    font.weight: Font.Medium
    font.hintingPreference: Font.PreferNoHinting
    wrapMode: wraps ? Text.Wrap : Text.NoWrap
    elide: wraps && maximumLineCount > 100 ? Text.ElideNone : Text.ElideRight
    fontSizeMode: shrinks ? Text.HorizontalFit : Text.FixedSize
    minimumPixelSize: Theme.captionSize
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
}
