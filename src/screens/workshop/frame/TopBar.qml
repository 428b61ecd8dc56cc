pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The level at the left, the money in the middle, and lore, gems and the menu at the right. In the event's workshop a
// band below says whose they are.
Rectangle {
    id: root

    required property GameViewContext context
    required property Ingame ingame

    readonly property MetaContext meta: ingame.MetaContext
    readonly property bool isBare: context.FTUEContext.HideEverythingButFactorySelection
    readonly property bool isEvent: ingame.EventGameViewContext === context

    signal menuRequested

    objectName: "hud"
    implicitHeight: bar.height + (isEvent ? eventBand.height : 0)
    color: context.HudPrimaryColor

    ImageRaycastTargetSetter { anchors.fill: parent }

    Item {
        id: bar
        width: parent.width
        height: 52
    }

    Rectangle {
        anchors.top: parent.bottom
        width: parent.width
        height: Theme.lip
        color: Theme.shade
    }

    LevelUpHud {
        anchors.left: parent.left
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: bar.verticalCenter
        visible: !root.isBare
        context: root.context
    }

    // The money
    Item {
        anchors.centerIn: bar
        width: 216
        height: Theme.touch

        HudPill {
            id: money

            readonly property MoneyContext shown: root.context.VisibleMoney
            readonly property double perMinute: shown.ShowOfflineMode ? shown.TimeWarpIncomePerMinute
                                                                       : shown.OnlineIncomePerMinute

            objectName: "money"
            anchors.fill: parent
            icon: "Money"
            text: shown.DetailedMoney
            // While the time warp runs, what it earns. Before any vendor sells, the player earns by hand, and a
            // steady "+$0" would read as "nothing earns": the line waits for an income.
            caption: perMinute > 0 ? Loca.format("HudIncomePerMinute", Loca.money(perMinute)) : ""
            Accessible.name: shown.TextMoney !== "" ? text + " " + shown.TextMoney : text
        }

        // The coins land on the icon, also while the tutorial hides the rest of the bar.
        AnimationTarget {
            parent: money.iconItem
            anchors.fill: parent
            context: money.shown
        }
    }

    RowLayout {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gapSmall
        height: bar.height
        spacing: Theme.gap

        HudPill {
            objectName: "lore"
            Layout.preferredWidth: Math.max(100, implicitWidth)
            visible: !root.context.FTUEContext.ResearchBlocked
            icon: "Lore"
            text: Loca.grouped(root.meta.AvailableLore)
        }

        HudPill {
            id: gems

            objectName: "gems"
            Layout.preferredWidth: Math.max(110, implicitWidth)
            visible: !root.context.FTUEContext.ResearchBlocked
            icon: "Premium"
            text: Loca.grouped(root.meta.ItemShopContext.PremiumCurrency)

            // Gems that a reward brings land on the icon.
            RewardDestination {
                parent: gems.iconItem
                anchors.fill: parent
                place: RewardDestination.GemsPos
            }

            IconButton {
                objectName: "moreGems"
                glyph: "Plus"
                iconSize: 16
                color: Theme.green
                accessibleName: Loca.phrase("ItemShopBuyGems")
                onClicked: root.meta.OnPlusGemsClicked()
            }
        }

        IconButton {
            objectName: "openMenu"
            glyph: "Menu"
            iconSize: 24
            color: Theme.card
            accessibleName: Loca.phrase("FrameMenu")
            onClicked: root.menuRequested()
        }
    }

    // The event's workshop has a level, points and money of its own, and the player's own workshop must not look lost
    // while they show: the band names the event and says that the workshop keeps its level and its money.
    Rectangle {
        id: eventBand

        objectName: "eventWorkshop"
        anchors.top: bar.bottom
        width: parent.width
        height: 22
        visible: root.isEvent
        color: Theme.hudWell

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            spacing: Theme.gap

            Picture {
                sprite: "Sprites/Event"
                size: 16
            }

            Caption {
                objectName: "name"
                text: Loca.phraseOrText(root.ingame.EventOverlayContext.EventName)
                color: Theme.inkGold
                font.weight: Font.Bold
            }

            Caption {
                objectName: "yours"
                Layout.fillWidth: true
                text: Loca.format("EventWorkshopBand", Loca.grouped(root.ingame.CoreGameViewContext.MoveAlongContext.Level))
                color: Theme.inkLight
            }
        }
    }
}
