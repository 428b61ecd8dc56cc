pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The running promotion's icon over the workshop, with its time left. It blinks until the deal is looked at.
Item {
    id: root

    required property IAPPopupContext context

    implicitWidth: 72
    implicitHeight: 84
    visible: context.CurrentSpecialDeal !== null

    ContextHolder {
        objectName: "onScreenOffer"
        anchors.fill: parent
        context: root.context.CurrentSpecialDeal

    PressableCard {
        id: card

        required property SpecialDeal context

        implicitWidth: 72
        implicitHeight: 84
        padding: Theme.gapSmall
        accessibleName: context.LocalizedName !== "" ? context.LocalizedName : Loca.phrase("DailyDeal")
        onClicked: root.context.OnPromotionOpened()

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Picture {
                Layout.fillWidth: true
                Layout.fillHeight: true
                sprite: card.context.Icon

                SequentialAnimation on scale {
                    running: root.context.BlinkSpecialDeal
                    loops: Animation.Infinite
                    NumberAnimation { to: 1.12; duration: 500; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
                }
            }

            Caption {
                objectName: "timeLeft"
                Layout.fillWidth: true
                visible: root.context.RemainingTimeString !== ""
                centered: true
                shrinks: true
                text: root.context.RemainingTimeString
            }
        }

        NotificationDot { visible: root.context.BlinkSpecialDeal }
    }
}
}
