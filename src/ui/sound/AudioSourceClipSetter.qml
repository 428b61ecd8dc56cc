import QtQuick
import Wrenfall

// Starts the background music, and again on each change of `value` if it has stopped. The player's two options go here.
QtObject {
    property string value
    property bool sound: true
    property bool music: true

    onValueChanged: Sounds.keepMusicPlaying()
    onSoundChanged: Sounds.setOptions(sound, music)
    onMusicChanged: Sounds.setOptions(sound, music)

    Component.onCompleted: {
        Sounds.setOptions(sound, music)
        Sounds.keepMusicPlaying()
    }
}
