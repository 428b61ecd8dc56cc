pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// What one VIP rank brings.
PopupFrame {
    id: root

    required property KynRewardContext context
    property PopupManager manager

    objectName: "vipReward"
    title: Loca.phrase(context.RankName)
    icon: context.Image
    note: Loca.format("KynVipFrom", Loca.grouped(context.RankPoints))
    preferredWidth: 400
    onCloseRequested: manager?.ClosePopup("KynVIPReward")

    PooledRepeater {
        model: root.context.Rewards

        IconLabel {
            required property StringContext context
            required property int index

            objectName: "benefit" + index
            Layout.fillWidth: true
            // A benefit too long for one line takes two, at the size of the others.
            Layout.preferredHeight: implicitWidth > width ? 2 * Math.ceil(size * 1.2) : implicitHeight
            wraps: true
            sprite: "Sprites/Check"
            phrase: context.Value
        }
    }

    buttons: PopupButton {
        objectName: "ok"
        text: Loca.phrase("KitOk")
        onClicked: root.closeRequested()
    }
}
