pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The running promotion's icon over the board, with its time left. It blinks until the player has looked.
Pressable {
    id: root

    required property IAPPopupContext context
    // What the deal calls itself on its button.
    readonly property string deal: context.CurrentSpecialDeal ? Loca.phraseOrText(context.CurrentSpecialDeal.ButtonLabel) : ""
    // How long the offer still runs, said as such: a bare "18h3min" on a gift reads as a wait.
    readonly property string timeLeft: context.RemainingTimeString !== ""
                                       ? Loca.format("OfferEndsIn", context.RemainingTimeString) : ""
    // While something else asks for the player, the icon keeps still.
    property bool calm: false

    objectName: "onScreenOffer"
    // Wide enough for its time, which the offer's own item measures.
    property real timeWidth: 0

    implicitWidth: Math.max(64, timeWidth)
    implicitHeight: 64
    visible: context.CurrentSpecialDeal !== null
    accessibleName: deal !== "" ? deal : Loca.phrase("GemShopOffer")
    tooltip: deal !== "" && context.RemainingTimeString !== "" ? Loca.format("OfferTip", deal, context.RemainingTimeString)
                                                               : deal

    onClicked: context.OnPromotionOpened()

    // Calls for a look until the player has opened the deal. Behind another tab it ends its swell and rests: each step
    // would have the renderer paint its place again under whatever covers it.
    BeatLoop {
        id: swellLoop

        running: root.visible && !root.calm && (root.context?.BlinkSpecialDeal ?? false)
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

            Binding {
                target: root
                property: "timeWidth"
                // Also while hidden: what it covers of the board stays the same.
                value: root.timeLeft !== "" ? timeChip.implicitWidth : 0
            }

            Chip {
                id: timeChip

                objectName: "timeLeft"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                visible: root.timeLeft !== ""
                text: root.timeLeft
                size: Theme.captionSize
                color: Theme.gold
            }
        }
    }

}
