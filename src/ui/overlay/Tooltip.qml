pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// Explains its parent while the pointer rests on it: with a text in the game's markup, or with a layout of its own.
Item {
    id: root

    property string text
    // Made only while the tooltip shows, and given `context` if it declares one.
    default property Component tooltipObject
    property Context context
    // A tooltip that shows a view model follows its element; any other goes when that moves.
    property bool setContext: context !== null
    property real showDelay: 0.3
    // Opens below what it explains where there is room.
    property bool prefersBelow: false
    property bool availableOnMobile: true
    // Shows it for as long as a view model says so, whatever the pointer does.
    property bool pinned: false
    // While set, the pointer's resting on it shows nothing; a tap that asks for it still does.
    property bool hushed: false

    property bool requested: false
    readonly property bool hasContent: text !== "" || tooltipObject !== null
    readonly property bool shown: (requested || pinned) && hasContent && visible

    function show() {
        if (!hushed && availableOnMobile && hasContent && Overlay.tooltips && !Overlay.multiBuyPressed)
            wait.restart()
    }

    // For an answer that the player asked for by a tap.
    function showNow() { answer.restart() }

    function hide() {
        wait.stop()
        requested = false
    }

    anchors.fill: parent
    onVisibleChanged: hide()
    onHushedChanged: {
        if (hushed)
            hide()
    }

    MouseEnterCommand { onRaised: root.show() }
    MouseExitCommand { onRaised: root.hide() }

    // Once the tap has ended: a finger lifted from the screen counts as a pointer that leaves, which would put the
    // answer away as soon as it came.
    Timer {
        id: answer
        interval: 0
        onTriggered: root.requested = true
    }

    Timer {
        id: wait
        interval: root.showDelay * 1000
        onTriggered: root.requested = !Overlay.multiBuyPressed
    }

    LazyItem {
        active: root.shown

        Floater {
            objectName: "tooltip"
            anchorItem: root
            prefersBelow: root.prefersBelow
            width: Math.min(bubble.implicitWidth, root.tooltipObject ? 400 : 280)
            height: bubble.implicitHeight
            onDismissed: root.hide()
            onAnchorMoved: {
                if (!root.setContext)
                    root.hide()
            }

            Card {
                id: bubble
                anchors.fill: parent
                implicitWidth: Math.ceil(Math.max(label.implicitWidth, holder.implicitWidth)) + 2 * padding
                implicitHeight: holder.y + holder.implicitHeight + 2 * padding
                borderWidth: Theme.outline
                borderColor: Theme.ink

                RichLabel {
                    id: label
                    objectName: "text"
                    width: parent.width
                    markup: root.text
                    size: Theme.bodySize - 1
                }

                ContextHolder {
                    id: holder
                    y: root.text !== "" ? label.implicitHeight : 0
                    width: parent.width
                    layout: root.tooltipObject
                    context: root.context
                    needsContext: root.setContext
                }
            }
        }
    }
}
