pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// One tab of items in the shop's list: its title, how long its bonus still runs, its items and its upgrade.
ColumnLayout {
    id: root

    required property PremiumTabContext context
    // None for a tab without one.
    property PersistentEntry upgrade: null

    objectName: context.ShortTitle
    spacing: Theme.gapSmall

    // The quick access follows the item under the pointer.
    HoverHandler {
        enabled: Pointer.moving || hovered
        onHoveredChanged: hovered ? root.context.OnMouseIn() : root.context.OnMouseOut()
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        SubHeading {
            phrase: root.context.TabTitle
        }

        RichLabel {
            objectName: "remaining"
            Layout.fillWidth: true
            markup: root.context.TabRemainingTime
            size: Theme.captionSize
            color: Theme.inkSoft
        }
    }

    Paragraph {
        text: Loca.format(root.context.TabDescription, root.context.DescriptionArgument)
        size: Theme.captionSize
        color: Theme.inkSoft
    }

    Flow {
        Layout.fillWidth: true
        spacing: Theme.gap

        PooledRepeater {
            model: root.context.PremiumItems

            ItemCard {}
        }

        ContextHolder {
            context: root.context.VideoItem
            visible: context !== null

            VideoItemCard {}
        }
    }

    ContextHolder {
        Layout.fillWidth: true
        context: root.upgrade
        visible: context !== null

        UpgradeCard {}
    }
}
