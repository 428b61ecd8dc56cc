pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The items of a tab that grow out of a held `QuickAccess` button. The button keeps the pointer, so these only show.
Card {
    id: root

    required property Item button
    required property PremiumTabContext tab
    property bool below: false
    property real openness: 0

    // The layer's size and the place of the button's column take part only so that the place follows a resized
    // window, which moves the column after the layer has changed.
    readonly property point origin: button.mapToItem(Overlay.layer,
                                                     button.width / 2 + 0 * Overlay.layer.width + 0 * button.parent.x,
                                                     button.height / 2 + 0 * Overlay.layer.height + 0 * button.parent.y)
    // Into the half of the screen that has room.
    readonly property bool toLeft: origin.x > Overlay.layer.width / 2
    readonly property point offset: below ? Qt.point(0, (height + button.height + 5) / 2)
                                          : Qt.point((toLeft ? -1 : 1) * (width + button.width + 5) / 2, 0)

    // The frame around an entry counts as that entry, so that no gap lets the choice flicker.
    function entryAt(point) {
        if (!contains(point))
            return null
        const cell = entries.childAt(Math.max(0, Math.min(entries.width - 1, point.x - entries.x)), entries.height / 2)
        // The video's entry sits inside its holder.
        const inner = cell && cell.children.length > 0 ? cell.children[0] as QuickAccessEntry : null
        const entry = (cell as QuickAccessEntry) ?? inner
        return entry ? entry.context : null
    }

    function place(centre, shift, length, room) {
        const end = Math.max(Theme.gapSmall, Math.min(centre + shift - length / 2, room - length - Theme.gapSmall))
        return (centre - length / 2) * (1 - openness) + end * openness
    }

    objectName: "quickPanel"
    parent: Overlay.layer
    x: place(origin.x, offset.x, width, Overlay.layer.width)
    y: place(origin.y, offset.y, height, Overlay.layer.height)
    width: implicitWidth
    height: implicitHeight
    scale: openness
    padding: 6
    radius: Theme.radiusLarge
    borderWidth: Theme.outline
    borderColor: Theme.ink

    Row {
        id: entries

        spacing: Theme.gapSmall

        PooledRepeater {
            model: root.tab.PremiumItems

            QuickAccessEntry {}
        }

        ContextHolder {
            context: root.tab.VideoItem
            visible: context !== null

            QuickAccessEntry {}
        }
    }
}
