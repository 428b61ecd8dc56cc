import QtQuick
import Wrenfall

Text {
    property string phrase

    text: Loca.phrase(phrase)
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.textFont
    font.pixelSize: 16
}
