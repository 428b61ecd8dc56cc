pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// A button that opens the shop on one tab. Held, it opens the tab's items beside it, and the release uses the one under
// the pointer. Its label follows the press.
Pressable {
    id: root

    property alias context: gesture.context
    property string sprite
    property bool showPanelBelow: false
    property alias showShopOnMainButton: gesture.showShopOnMainButton
    // The resting label says nothing worth reading, such as a time warp's "+$0" in a workshop that earns nothing yet;
    // a hold still shows each item's value.
    property bool quietValue: false

    readonly property PremiumTabContextWrapper view: gesture.context
    readonly property bool isHeld: gesture.IsPressed
    // The dot stands for a free video of this tab that the player has not looked at yet.
    readonly property bool offersVideo: view !== null && view.TabContext !== null && view.TabContext.BlinkButton
    // Whether the dot may show now: the column lets one button call at a time.
    property bool dotAllowed: true
    // The dot is on show. Only then does a pointer that passes over the button look at what it stands for.
    readonly property bool calls: offersVideo && dotAllowed
    property bool isPointerRelease: false

    function entryAt(point) {
        const panel = items.item as QuickAccessPanel
        return panel ? panel.entryAt(mapToItem(panel, point)) : null
    }

    implicitWidth: 64
    implicitHeight: 48
    keepsPointer: true
    sound: ""
    tooltip: offersVideo ? Loca.format("QuickAccessVideoReady", accessibleName) : accessibleName
    onPressStarted: gesture.Press()
    onPressMoved: point => gesture.Hover(entryAt(point))
    onPressEnded: point => {
        // A release on the button is followed by `clicked`, which must not act a second time.
        isPointerRelease = true
        gesture.Release(entryAt(point), contains(point))
    }
    onClicked: {
        if (!isPointerRelease)
            gesture.Click()
        isPointerRelease = false
    }
    onPressCanceled: gesture.Cancel()
    onUsableChanged: gesture.Cancel()
    onVisibleChanged: gesture.Cancel()
    onIsHeldChanged: {
        if (isHeld)
            gesture.Hover(entryAt(pointer))
    }

    QuickAccessButton {
        id: gesture
    }

    // The pointer that rested on the button has looked at its tab: the dot goes as it leaves, so that the tooltip can
    // still say what it meant. A dot held back while another calls was never seen, and stays for its turn.
    MouseExitCommand {
        onRaised: {
            const tab = root.view ? root.view.TabContext : null
            if (!root.isHeld && tab && root.calls) {
                tab.OnMouseIn()
                tab.OnMouseOut()
            }
        }
    }

    Box {
        anchors.fill: parent
        color: root.view && root.view.QuickAccessActive ? Theme.paleGreen : Theme.card
        borderWidth: Theme.outline
        borderColor: Theme.ink
        radius: Theme.radius
        opacity: root.down ? 0.85 : 1
    }

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gapSmall
        sprite: root.sprite
        size: 26
    }

    RichLabel {
        objectName: "value"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        width: parent.width
        markup: root.view && (root.isHeld || !root.quietValue) ? root.view.QuickAccessValue : ""
        size: Theme.captionSize - 1
        centered: true
        wraps: false
        shrinks: true
    }

    NotificationDot {
        objectName: "dot"
        visible: root.calls
    }

    LazyItem {
        id: items
        active: gesture.Openness > 0 && root.view !== null && root.view.TabContext !== null

        QuickAccessPanel {
            button: root
            below: root.showPanelBelow
            tab: root.view.TabContext
            openness: gesture.Openness
        }
    }
}
