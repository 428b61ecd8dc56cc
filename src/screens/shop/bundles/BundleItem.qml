import QtQuick
import Wrenfall

// One kind of item in a bundle. A tap tells its name.
PressableCard {
    id: root

    required property ItemEntryContext context
    property real size: 52

    objectName: "item"
    implicitWidth: size
    implicitHeight: size
    padding: Theme.gapSmall
    selected: context.Amount <= 0
    accessibleName: context.ItemName
    onClicked: context.OnClick()

    Picture {
        anchors.fill: parent
        sprite: root.context.Icon
    }

    Badge {
        objectName: "amount"
        x: parent.width - width + Theme.gap
        y: parent.height - height + Theme.gap
        size: Theme.captionSize
        color: root.context.Amount > 0 ? Theme.hud : Theme.gold
        text: root.context.Amount > 0 ? Loca.grouped(root.context.Amount) : "∞"
    }

    Tooltip {
        text: root.context.Amount > 0 ? root.context.ItemName : Loca.format("BundlePermanentItem", root.context.ItemName)
        pinned: root.context.Tooltip
    }
}
