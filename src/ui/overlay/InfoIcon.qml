import QtQuick
import Wrenfall

// The small "i" that explains something: on hover, while it is pressed, and after a tap until the next one.
Pressable {
    id: root

    property alias text: tip.text
    property alias tooltipObject: tip.tooltipObject
    property alias context: tip.context
    property color color: Theme.inkFaint

    implicitWidth: Theme.touchSmall
    implicitHeight: Theme.touchSmall
    accessibleName: Loca.phrase("KitExplain")
    sound: ""
    onPressStarted: tip.show()
    onPressEnded: tip.hide()
    onPressCanceled: tip.hide()
    onClicked: tip.show()

    Picture {
        anchors.centerIn: parent
        size: 18
        sprite: "Glyphs/Info"
        color: root.color
        tint: root.down ? Theme.pressedIcon : Theme.paper
    }

    Tooltip { id: tip }
}
