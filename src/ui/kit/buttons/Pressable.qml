pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// What every control shares: taps, holds, the tap's sound, a tooltip and the accessible name. It draws nothing.
Item {
    id: root

    property string accessibleName
    // Why it cannot be used now. While this is set, a tap shows it instead of clicking.
    property string reason
    // Its reason or tooltip opens below it where there is room, for a control just under the top bar.
    property bool tooltipBelow: false
    property string tooltip
    property string sound: "Tap"
    // Clicks again and again while it is held.
    property bool repeats: false
    // Above 0, a press of that length is `held` and no click.
    property real holdSeconds: 0
    // A list around it does not scroll when the pointer slides off.
    property alias keepsPointer: area.preventStealing

    readonly property bool usable: enabled && reason === ""
    readonly property bool down: usable && area.containsPress
    // Only the pointer's hover shades it, never a press: a finger leaves nothing behind, and neither does a pointer
    // that a popup took over before it left.
    readonly property bool hovered: hover.hovered
    // Where the pointer was last pressed or moved with a press, in its own units.
    readonly property point pointer: area.at

    signal clicked
    signal held
    signal pressStarted
    signal pressMoved(point position)
    signal pressEnded(point position)
    signal pressCanceled

    function click() {
        if (usable) {
            if (sound !== "")
                Sounds.play(sound)
            clicked()
        } else if (enabled) {
            (hint.item as Tooltip).showNow()
        }
    }

    // Shows its reason or tooltip at once, for a tap that did something other than the player may have hoped.
    function explain() {
        const tip = hint.item as Tooltip
        if (tip)
            tip.showNow()
    }

    Accessible.role: Accessible.Button
    Accessible.name: accessibleName
    Accessible.description: reason !== "" ? reason : tooltip
    Accessible.onPressAction: click()

    // The window's own hover, which a popup over the control takes away and gives back as it goes. The area's hover
    // would not do: whatever follows the pointer above it (its tooltip, a card's info icon) keeps it from the area, and
    // then only a press sets it, which nothing clears.
    HoverHandler {
        id: hover
        enabled: Pointer.moving || hovered
        onHoveredChanged: {
            if (!hovered)
                area.hushed = false
        }
    }

    MouseArea {
        id: area

        property bool wasHeld: false
        // Taken from each event: the area follows no hover, and its mouseX is told only after its press is.
        property point at
        // A press puts the hover's tooltip away until the pointer leaves, as a desktop's tooltips go: what the tap
        // changed (a reason that it cannot be used again, the page it opened) is not explained over it at once.
        property bool hushed: false

        anchors.fill: parent
        cursorShape: root.usable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: mouse => {
            at = Qt.point(mouse.x, mouse.y)
            wasHeld = false
            hushed = true
            if (root.usable)
                root.pressStarted()
        }
        onPositionChanged: mouse => {
            at = Qt.point(mouse.x, mouse.y)
            if (pressed && root.usable)
                root.pressMoved(root.pointer)
        }
        onReleased: mouse => {
            at = Qt.point(mouse.x, mouse.y)
            root.pressEnded(root.pointer)
        }
        onCanceled: root.pressCanceled()
        onClicked: {
            if (!wasHeld)
                root.click()
        }
    }

    Timer {
        running: root.down && (root.repeats || root.holdSeconds > 0 && !area.wasHeld)
        interval: !root.repeats ? root.holdSeconds * 1000 : area.wasHeld ? 80 : 400
        repeat: true
        onTriggered: {
            area.wasHeld = true
            if (root.repeats)
                root.click()
            else
                root.held()
        }
    }

    LazyItem {
        id: hint
        anchors.fill: parent
        active: root.reason !== "" || root.tooltip !== ""

        Tooltip {
            text: root.reason !== "" ? root.reason : root.tooltip
            prefersBelow: root.tooltipBelow
            hushed: area.hushed
        }
    }
}
