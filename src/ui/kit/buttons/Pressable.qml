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
    readonly property bool hovered: area.containsMouse
    // Where the pointer was last, in its own units.
    readonly property point pointer: Qt.point(area.mouseX, area.mouseY)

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

    MouseArea {
        id: area

        property bool wasHeld: false
        // A press puts the hover's tooltip away until the pointer leaves, as a desktop's tooltips go: what the tap
        // changed (a reason that it cannot be used again, the page it opened) is not explained over it at once.
        property bool hushed: false

        anchors.fill: parent
        hoverEnabled: Pointer.moving || containsMouse
        cursorShape: root.usable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onContainsMouseChanged: {
            if (!containsMouse)
                hushed = false
        }
        onPressed: {
            wasHeld = false
            hushed = true
            if (root.usable)
                root.pressStarted()
        }
        onPositionChanged: {
            if (pressed && root.usable)
                root.pressMoved(root.pointer)
        }
        onReleased: root.pressEnded(root.pointer)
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
            // The area's own hover can outlast the pointer after a press that came before any hover, as a tap on a
            // control the pointer rested on: the tooltip's hover sees the pointer leave.
            onPointerLeft: area.hushed = false
        }
    }
}
