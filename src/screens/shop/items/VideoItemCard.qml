import QtQuick
import QtQuick.Layouts
import Wrenfall

// The item of a tab that a video gives away, in the workshop that is shown.
Card {
    id: root

    required property VideoItemEntry context

    objectName: "video"
    implicitWidth: 132
    padding: Theme.gap

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Picture {
            Layout.alignment: Qt.AlignHCenter
            sprite: root.context.ItemIcon
            size: 44
        }

        RichLabel {
            Layout.fillWidth: true
            markup: root.context.ShopInfoLabel
            size: Theme.captionSize
            centered: true
        }

        Caption {
            Layout.fillWidth: true
            phrase: "ItemShopVideoItem"
            centered: true
        }

        VideoButton {
            objectName: "watch"
            Layout.fillWidth: true
            compact: true
            provider: root.context.CurrentTabVideoReward
            reason: root.context.NoVideoAvailable ? Loca.phrase("ItemShopNoVideo")
                                                   : root.context.CanBeUsed ? "" : Loca.phrase("ItemShopNotUsableHere")
        }
    }
}
