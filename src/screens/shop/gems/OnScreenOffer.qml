pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The running promotion's icon over the board, with its time left. It blinks until the player has looked.
Pressable {
    id: root

    required property IAPPopupContext context
    // What the deal calls itself on its button.
    readonly property string deal: context.CurrentSpecialDeal ? Loca.phraseOrText(context.CurrentSpecialDeal.ButtonLabel) : ""
    // The widest the icon may be, its swell included: what the board leaves it beside its neighbours.
    property real room: Infinity
    // How long the offer still runs, said as such: a bare "18h3min" on a gift reads as a wait. Where those words would
    // not fit the room, the bare time stays, and the tooltip still says what it is.
    readonly property string timeWords: context.RemainingTimeString !== ""
                                        ? Loca.format("OfferEndsIn", context.RemainingTimeString) : ""
    readonly property string timeLeft: timeWords !== "" && wordsChip.implicitWidth * (1 + maxSwell) > room
                                       ? context.RemainingTimeString : timeWords
    // How much larger than at rest the icon grows when it calls for a look.
    readonly property real maxSwell: 0.12
    // While something else asks for the player, the icon keeps still.
    property bool calm: false

    objectName: "onScreenOffer"
    // Wide enough for its time, which the offer's own item measures, at the widest of its swell: grown past its box, it
    // would reach over the shop's items beside it.
    property real timeWidth: 0

    implicitWidth: Math.max(64, timeWidth * (1 + maxSwell))
    implicitHeight: 64
    visible: context.CurrentSpecialDeal !== null
    accessibleName: deal !== "" ? deal : Loca.phrase("GemShopOffer")
    tooltip: deal !== "" && context.RemainingTimeString !== "" ? Loca.format("OfferTip", deal, context.RemainingTimeString)
                                                               : deal

    onClicked: context.OnPromotionOpened()

    // Measures the time in words, never shown.
    Chip {
        id: wordsChip

        visible: false
        text: root.timeWords
        size: Theme.captionSize
    }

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
        readonly property real swell: root.maxSwell * swellLoop.value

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
