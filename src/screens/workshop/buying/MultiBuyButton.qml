pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// A button that acts once on a tap. Held, it offers 10, 50 and the most, and acts with the one it is released on.
GameButton {
    id: root

    // Where the amounts open. "Top" and its like would mean an item's transform origins.
    enum Positions { Above, Below, ToLeft, ToRight }

    property alias context: gesture.context
    property int position: MultiBuyButton.Above
    // Off where there is no "most".
    property bool offersMax: true
    // Floats up from the pointer whenever the button acts.
    property string floatingText

    readonly property bool multiBuyPressed: gesture.IsPressed
    property bool isPointerRelease: false

    function hover(point) {
        const panel = amounts.item as MultiBuyPanel
        const amount = panel ? panel.targetAt(mapToItem(panel, point)) : MultiBuyGesture.Outside
        gesture.Hover(amount === MultiBuyGesture.Outside && contains(point) ? MultiBuyGesture.Single : amount)
    }

    keepsPointer: true
    sound: ""
    onPressStarted: gesture.Press()
    onPressMoved: point => hover(point)
    onPressEnded: point => {
        // A release on the button itself is followed by `clicked`, which must not act a second time.
        isPointerRelease = contains(point)
        hover(point)
        gesture.Release()
    }
    onClicked: {
        if (!isPointerRelease)
            gesture.Click()
        isPointerRelease = false
    }
    onPressCanceled: gesture.Cancel()
    onUsableChanged: gesture.Cancel()
    onVisibleChanged: gesture.Cancel()
    onMultiBuyPressedChanged: {
        Overlay.multiBuyPressed = multiBuyPressed
        if (multiBuyPressed)
            hover(pointer)
    }
    Component.onDestruction: {
        if (multiBuyPressed)
            Overlay.multiBuyPressed = false
    }

    MultiBuyGesture {
        id: gesture
        onActed: {
            if (root.affordable)
                Sounds.play("Tap")
            textAnimation.play(root.pointer)
        }
    }

    OnButtonClickedTextAnimation {
        id: textAnimation
        button: null
        text: root.floatingText
        playAnim: text !== "" && root.affordable
    }

    LazyItem {
        id: amounts
        active: gesture.Openness > 0

        MultiBuyPanel {
            button: root
            position: root.position
            offersMax: root.offersMax
            openness: gesture.Openness
            hovered: gesture.IsPressed ? gesture.Hovered : MultiBuyGesture.Outside
        }
    }
}
