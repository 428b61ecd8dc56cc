import QtQuick
import Wrenfall

// One item in a quick-access panel: its picture, its size or a video, and its stock or price.
Box {
    id: root

    required property BaseItemEntry context

    readonly property PremiumItemEntry premium: context as PremiumItemEntry
    readonly property VideoItemEntry video: context as VideoItemEntry

    objectName: premium ? premium.ShortTitle : "video"
    implicitWidth: 60
    implicitHeight: 72
    color: context.IsSelected ? Theme.highlight : Theme.inset
    borderWidth: context.IsSelected ? Theme.outline : 0
    borderColor: Theme.ink
    radius: Theme.radius
    opacity: context.CanBeUsed && !(video && video.NoVideoAvailable) ? 1 : 0.5

    Column {
        anchors.centerIn: parent
        spacing: 2

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            sprite: root.premium ? root.premium.ItemIcon : root.video ? root.video.ItemIcon : ""
            size: 32
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.premium ? root.premium.ShortTitle : ""
            visible: root.premium !== null
            size: Theme.captionSize
            font.weight: Font.Bold
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.premium !== null && root.premium.CurrentStock > 0
            text: root.premium ? "×" + root.premium.CurrentStock : ""
            size: Theme.captionSize
        }

        IconLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.premium !== null && root.premium.CurrentStock === 0
            sprite: "Premium"
            text: root.premium ? Loca.grouped(root.premium.PurchaseItemContext.FinalPrice) : ""
            size: Theme.captionSize
        }
    }
}
