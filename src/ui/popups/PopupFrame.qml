import QtQuick
import QtQuick.Layouts
import Wrenfall

// A popup: a panel on a dimmed backdrop. Its children stand in a column, which scrolls when the window is too low.
Item {
    id: root

    property alias title: panel.title
    property alias icon: panel.icon
    property alias note: panel.note
    property real preferredWidth: 400
    // Above 0, the column gets that room and does not scroll: for content with a list of its own.
    property real preferredHeight: 0
    // Room at the window's top and bottom that the panel leaves clear where it can, such as bars whose figures the
    // popup speaks of: their words are then not cut by its edge. The column scrolls sooner.
    property real clearTop: 0
    property real clearBottom: 0
    property bool closable: true
    property bool closesOnBackdrop: closable
    // For a popup that no view model closes on the back key.
    property bool closesOnBack: false
    property alias spacing: column.spacing
    default property alias content: column.data
    // Below the column, always in view.
    property alias buttons: footer.data
    // In the header, before the close button.
    property alias actions: actionRow.data
    // While set, a press anywhere on the popup or its backdrop is taken and does nothing: for a popup that came up by
    // itself under a pointer that was busy with what lies beneath. The wheel and the pointer's hover still pass.
    property bool holdsTaps: false

    // From 0 to 1 while it eases in.
    property real appearance
    // What is to be brought into view once the column has placed it.
    property Item viewTarget: null

    signal closeRequested

    readonly property real marginTop: Math.max(Theme.padding, clearTop)
    readonly property real marginBottom: Math.max(Theme.padding, clearBottom)

    // Scrolls the column until one of its items shows whole, or its top where it is taller than the view: for a
    // part that a tap has just unfolded out of sight. One that the column has yet to place waits for its place.
    function bringIntoView(item) {
        viewTarget = item
        scrollToViewTarget()
    }

    function scrollToViewTarget() {
        const item = viewTarget
        if (!item)
            return
        const top = item.mapToItem(column, 0, 0).y
        let first = null
        for (let i = 0; i < column.children.length && !first; ++i)
            first = column.children[i].visible ? column.children[i] : null
        if (top <= 0 && item !== first)
            return
        viewTarget = null
        const bottom = top + item.height
        if (top < area.offset)
            area.scrollTo(top)
        else if (bottom > area.offset + area.height)
            area.scrollTo(Math.min(top, bottom - area.height))
    }

    anchors.fill: parent
    Accessible.role: Accessible.Dialog
    Accessible.name: title

    NumberAnimation on appearance {
        running: root.visible
        from: 0
        to: 1
        duration: Theme.ease
        easing.type: Easing.OutCubic
    }

    Connections {
        target: root.viewTarget
        function onYChanged() { root.scrollToViewTarget() }
    }

    BackKeyHandler {
        enabled: root.closesOnBack
        onPressed: root.closeRequested()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.backdrop
        opacity: root.appearance
    }

    ImageRaycastTargetSetter {
        objectName: "backdrop"
        anchors.fill: parent
        onClicked: {
            // Not the second tap of a double tap on the button that opened it.
            if (root.closesOnBackdrop && root.appearance === 1)
                root.closeRequested()
        }
    }

    Panel {
        id: panel
        objectName: "panel"
        x: Math.round((root.width - width) / 2)
        y: Math.round(root.marginTop + (root.height - root.marginTop - root.marginBottom - height) / 2)
           + 24 * (1 - root.appearance)
        width: Math.min(root.preferredWidth, root.width - 2 * Theme.padding)
        height: Math.min(root.preferredHeight > 0 ? root.preferredHeight : implicitHeight,
                         root.height - root.marginTop - root.marginBottom)
        opacity: Math.min(1, 2 * root.appearance)
        padding: Theme.gapLarge
        headerHeight: title !== "" || root.closable ? 44 : 0

        actions: [
            RowLayout {
                id: actionRow
                spacing: Theme.gapSmall
            },
            IconButton {
                objectName: "close"
                visible: root.closable
                implicitHeight: 36
                accessibleName: Loca.phrase("KitClose")
                glyph: "Close"
                onClicked: root.closeRequested()
            }
        ]

        Item {
            id: body

            readonly property real footerRoom: footer.implicitHeight > 0 ? footer.implicitHeight + Theme.gapLarge : 0

            anchors.fill: parent
            implicitHeight: column.implicitHeight + footerRoom

            ScrollArea {
                id: area
                anchors.fill: parent
                anchors.bottomMargin: body.footerRoom

                ColumnLayout {
                    id: column
                    width: area.width
                    height: root.preferredHeight > 0 ? area.height : implicitHeight
                    spacing: Theme.padding
                }
            }

            RowLayout {
                id: footer
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: Theme.gap
            }
        }
    }

    MouseArea {
        objectName: "tapHold"
        anchors.fill: parent
        enabled: root.holdsTaps
        acceptedButtons: Qt.AllButtons
    }
}
