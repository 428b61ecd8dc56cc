pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The running promotion's icon over the board, with its time left. It blinks until the player has looked.
Pressable {
    id: root

    required property IAPPopupContext context
    // What the deal calls itself on its button.
    readonly property string deal: context.CurrentSpecialDeal ? Loca.phraseOrText(context.CurrentSpecialDeal.ButtonLabel) : ""

    objectName: "onScreenOffer"
    implicitWidth: 64
    implicitHeight: 64
    visible: context.CurrentSpecialDeal !== null
    accessibleName: deal !== "" ? deal : Loca.phrase("GemShopOffer")
    tooltip: deal

    onClicked: context.OnPromotionOpened()

    // Calls for a look until the player has opened the deal. Behind another tab it ends its swell and rests: each step
    // would have the renderer paint its place again under whatever covers it.
    BeatLoop {
        id: swellLoop

        running: root.visible && (root.context?.BlinkSpecialDeal ?? false)
        seconds: 0.8
    }

    // A swell redraws the board beneath the icon, and its time at a new size: it grows in steps of a few pixels, on
    // the frames on which the rings of the board move.
    BeatValue {
        id: swelling
        value: 1 + Math.round(holder.swell * 50) / 50
    }

    ContextHolder {
        id: holder

        // How much larger than at rest.
        readonly property real swell: 0.12 * swellLoop.value

        anchors.fill: parent
        context: root.context.CurrentSpecialDeal
        scale: swelling.shown

        Item {
            id: offer

            required property SpecialDeal context

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                sprite: offer.context.Icon !== "" ? offer.context.Icon : "Sprites/Gemshop_shopIcon"
                size: 52
                opacity: root.down ? 0.8 : 1
            }

            Chip {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                visible: root.context.RemainingTimeString !== ""
                text: root.context.RemainingTimeString
                size: Theme.captionSize
                color: Theme.gold
            }
        }
    }

}
