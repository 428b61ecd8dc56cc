pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// A bundle's items in centred rows: the event's tokens, the plain items, the upgrades. Give it a width.
Item {
    id: root

    required property BundleContext context
    property real itemSize: 52

    readonly property int count: context.Items.Count + context.PermaItems.Count + (context.EventTokens ? 1 : 0)
    readonly property int mostPerRow: Math.max(1, Math.floor((width + grid.spacing) / (itemSize + grid.spacing)))

    implicitWidth: count * (itemSize + grid.spacing)
    implicitHeight: grid.height + Theme.gapSmall

    Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        // As even as the rows can be.
        columns: Math.max(1, Math.ceil(root.count / Math.max(1, Math.ceil(root.count / root.mostPerRow))))
        spacing: Theme.gap

        ContextHolder {
            objectName: "eventTokens"
            visible: context !== null
            context: root.context.EventTokens

            BundleItem { size: root.itemSize }
        }

        PooledRepeater {
            model: root.context.Items

            BundleItem { size: root.itemSize }
        }

        PooledRepeater {
            model: root.context.PermaItems

            BundleItem { size: root.itemSize }
        }
    }
}
