import QtQuick
import Wrenfall

// Text with the game's markup, optionally revealed letter by letter. It wraps, and is never cut short.
Label {
    id: root

    property string markup: phrase !== "" ? Loca.phrase(phrase) : keyOrText
    property alias secondsPerCharacter: setter.secondsPerCharacter
    readonly property alias revealing: setter.revealing
    readonly property alias plainText: setter.plainText

    text: setter.richText
    textFormat: Text.RichText
    wraps: true
    Accessible.role: Accessible.StaticText
    Accessible.name: setter.plainText

    PhraseTextSetter {
        id: setter
        value: root.markup
        isLocaKey: root.keyOrText !== ""
        color: root.color
        pixelSize: root.size
        namedColors: Theme.markupColors
    }
}
