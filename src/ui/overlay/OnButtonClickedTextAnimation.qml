import QtQuick
import Wrenfall

// Sends a text up from the pointer at each click of the button that it is put into.
Item {
    id: root

    property Pressable button: parent as Pressable
    property string text
    property bool playAnim: true
    property real duration: 0.5
    property TextPool pool: Overlay.textPool as TextPool

    // For an owner that decides by itself what a click is: `pointer` is in the parent's units.
    function play(pointer) {
        const instance = playAnim ? pool?.popInstance() : null
        if (instance) {
            const at = mapToItem(pool, pointer)
            instance.rise(text, Qt.point(at.x, at.y - 50), duration)
        }
    }

    Connections {
        target: root.button

        function onClicked() { root.play(root.button.pointer) }
    }
}
