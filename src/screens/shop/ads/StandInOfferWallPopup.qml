import QtQuick
import QtQuick.Layouts
import Wrenfall

PopupFrame {
    id: root

    required property StandInOfferWall context

    readonly property bool isPaid: context.State === StandInOfferWall.Paid
    readonly property bool hasNoneLeft: context.State === StandInOfferWall.NoneLeft
    readonly property bool hasFailed: context.State === StandInOfferWall.Failed

    objectName: "offerWall"
    title: Loca.phrase("Offerwall")
    icon: "Sprites/OfferwallOnscreenOffer"
    preferredWidth: 460
    onCloseRequested: context.OnClose()

    Paragraph {
        phrase: "StandInOfferWallText"
    }

    ListRow {
        Layout.fillWidth: true
        icon: "GemShopUI/HandFullOfGems"
        title: Loca.phrase("StandInOfferTitle")
        caption: Loca.phrase("StandInOfferTask")
        greyed: root.hasNoneLeft

        GameButton {
            objectName: "complete"
            kind: GameButton.Spend
            phrase: "StandInOfferComplete"
            busy: root.context.State === StandInOfferWall.Sending
            enabled: !root.hasNoneLeft
            onClicked: root.context.OnComplete()
        }
    }

    Paragraph {
        objectName: "outcome"
        centered: true
        color: root.isPaid ? Theme.gain : root.hasFailed ? Theme.loss : Theme.inkSoft
        text: root.isPaid ? Loca.format("StandInOfferPaid", root.context.PaidGems)
            : Loca.phrase(root.hasNoneLeft ? "StandInOfferNoneLeft" : root.hasFailed ? "StandInOfferFailed" : "StandInOfferHint")
    }
}
