pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// A workshop between the two bars: its board, and what floats over it. On the other tabs only its colour is left.
Rectangle {
    id: root

    required property GameViewContext context
    required property Ingame ingame
    // What covers the foot of the board from outside: the tutorial's words.
    property real coveredBottom: 0
    // The wren's words are on show, and ask for something of their own.
    property bool wrenSpeaks: false
    // The offers and the shop's items come up together once the introduction ends, each with a call for a look. They
    // keep still while the wren speaks, and on an empty board, whose first build is all that matters; then the items
    // call one at a time from the top, the next once the player has looked at the one before.
    readonly property bool callsWait: wrenSpeaks || context.BoardIsEmpty

    readonly property bool isShown: ingame.ActiveGameTab === "CoreGame"
                                    || ingame.ActiveGameTab === "EventGame" && ingame.EventGameViewContext === context

    color: context.BoardColor

    Item {
        objectName: "workshop"
        anchors.fill: parent
        visible: root.isShown

        Board {
            anchors.fill: parent
            context: root.context
            coveredWidth: drawer.reachWidth
            // What the offers, the event's goals and the shop's items take, also while they are hidden: a unit left
            // there would be covered once they show. The gaps keep it clear of the offers' blink.
            coveredTop: Theme.gap + Math.max(dealSticker.implicitHeight, hubPromo.implicitHeight,
                                             banner.visible ? banner.height : 0) + Theme.gap
            coveredRight: shopItems.width + 2 * Theme.gap
            coveredBottom: root.coveredBottom
            // In the core workshop the band holds only the offers; the event's goals run along all of it.
            coveredTopWidth: banner.visible ? width
                                            : coveredRight + dealSticker.implicitWidth + offers.spacing
                                              + hubPromo.implicitWidth + Theme.gap
        }

        // Along the top edge: the event's goals
        EventBanner {
            id: banner

            x: drawer.coveredWidth + Theme.touch
            y: Theme.gap
            // Up to the offers in the corner, which it must not run under.
            width: Math.max(0, offers.x - x - Theme.gap)
            visible: root.ingame.EventGameViewContext === root.context
            context: root.ingame.EventOverlayContext
        }

        // From the top right corner inward: videos, items and offers. An open panel may reach up here, and covers them.
        RowLayout {
            id: offers
            objectName: "quickAccess"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.gap
            anchors.rightMargin: shopItems.width + 2 * Theme.gap
            visible: !root.context.FTUEContext.TutorialIncomplete && root.context.SelectedFactoryContext === null
            layoutDirection: Qt.RightToLeft
            spacing: Theme.gap

            // What the board leaves them between the shop's items and the side panel with its handle, which they must
            // not run under.
            readonly property real room: parent.width - anchors.rightMargin - drawer.reachWidth - 2 * Theme.gap

            OnScreenOffer {
                id: dealSticker

                context: root.ingame.MetaContext.IAPPopupContext
                calm: root.callsWait
                room: offers.room - (hubPromo.visible ? hubPromo.implicitWidth + offers.spacing : 0)
            }

            // The way into the hub's offer of the week.
            PromoPopupButton {
                id: hubPromo

                meta: root.ingame.MetaContext
                dotAllowed: !root.callsWait
            }
        }

        // Down the right edge: the shop's items, each a tap or a hold away. A unit's panel takes their place.
        Column {
            id: shopItems

            objectName: "shopItems"
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.context.FTUEContext.TutorialIncomplete && root.context.SelectedFactoryContext === null
            spacing: Theme.gapSmall

            readonly property ItemShopContext shop: root.ingame.MetaContext.ItemShopContext
            // The one item whose dot shows: the first from the top that calls, once nothing else does.
            readonly property Item calling: {
                if (root.callsWait)
                    return null
                for (const item of [timeWarp, speed, click, vendor, research, offline, lore]) {
                    if (item.visible && item.offersVideo)
                        return item
                }
                return null
            }

            QuickAccess {
                id: timeWarp

                objectName: "timeWarp"
                dotAllowed: shopItems.calling === timeWarp
                context: parent.shop.TimeWarpTabMoney
                quietValue: parent.shop.TimeWarpEarnsNothing
                sprite: "Sprites/TimeWarp_S"
                accessibleName: Loca.phrase("QuickAccessTimeWarp")
            }

            QuickAccess {
                id: speed

                objectName: "speed"
                dotAllowed: shopItems.calling === speed
                context: parent.shop.SpeedBoosterTabTimeRemaining
                sprite: "Sprites/SpeedBoost_Premium"
                accessibleName: Loca.phrase("QuickAccessSpeed")
            }

            QuickAccess {
                id: click

                objectName: "click"
                dotAllowed: shopItems.calling === click
                context: parent.shop.ClickBoosterTabTimeRemaining
                sprite: "Sprites/ClickBoost_S"
                accessibleName: Loca.phrase("QuickAccessClick")
            }

            QuickAccess {
                id: vendor

                objectName: "vendor"
                dotAllowed: shopItems.calling === vendor
                context: parent.shop.VendorBoosterTabTimeRemaining
                sprite: "Sprites/MerchantBoost_S"
                accessibleName: Loca.phrase("QuickAccessVendor")
            }

            QuickAccess {
                id: research

                objectName: "research"
                dotAllowed: shopItems.calling === research
                context: parent.shop.ResearchBoosterTabTimeRemaining
                sprite: "Sprites/ResearchBoost_S"
                accessibleName: Loca.phrase("QuickAccessResearch")
            }

            QuickAccess {
                id: offline

                objectName: "offline"
                dotAllowed: shopItems.calling === offline
                context: parent.shop.OfflineBoosterTabTimeRemaining
                sprite: "Sprites/OfflineBoost_S"
                accessibleName: Loca.phrase("QuickAccessOffline")
            }

            QuickAccess {
                id: lore

                objectName: "lore"
                dotAllowed: shopItems.calling === lore
                visible: root.ingame.ActiveGameTab === "CoreGame"
                context: parent.shop.LorePackTabWrapper
                sprite: "Sprites/LorePacks_S"
                accessibleName: Loca.phrase("QuickAccessLore")
            }
        }

        SideDrawer {
            id: drawer

            readonly property bool revealed: root.context.RevealSidePanel

            height: root.height
            visible: !root.context.FTUEContext.HideResearch
            onRevealedChanged: {
                if (revealed)
                    folded = false
            }

            SidePanel {
                anchors.fill: parent
                view: root.context
                presets: root.ingame.MetaContext.FactoryPresetContext
            }
        }

        ImageRaycastTargetSetter {
            anchors.fill: parent
            value: root.context.PopupContext.BlockGameInput || root.ingame.MetaContext.BlockGameInput
        }
    }
}
