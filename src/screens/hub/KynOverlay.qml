pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The hub overlay: the player's account at the Vessa hub, with its own popups on top.
Item {
    id: root

    required property KynContext context

    readonly property string tab: context.AuthDisplayed ? "Auth"
                                : context.GamesDisplayed ? "Games"
                                : context.VipDisplayed ? "Vip"
                                : context.NewsDisplayed ? "News" : "Auth"

    function open(name) {
        if (name === "Games")
            context.OpenGames()
        else if (name === "Vip")
            context.OpenVip()
        else if (name === "News")
            context.OpenNews()
        else
            context.OpenAuth()
    }

    anchors.fill: parent

    // The e-mail row and forms check what is typed and follow the account service while the overlay shows.
    ContextHolderUpdater {
        context: root.context.EmailAuth
    }

    PopupFrame {
        objectName: "kyn"
        title: Loca.phrase("KynTitle")
        icon: "Sprites/Globe"
        preferredWidth: 780
        preferredHeight: 390
        onCloseRequested: root.context.CloseKyn()

        Tabs {
            objectName: "tabs"
            Layout.fillWidth: true
            activeTab: root.tab
            onSelected: name => root.open(name)

            Tab {
                name: "Auth"
                phrase: "KynTabSignIn"
                icon: "Sprites/Cloud"
            }

            Tab {
                name: "Games"
                phrase: "KynTabGames"
                icon: "Social/games_controller"
                enabled: root.context.GamesTabAvaible && root.context.GameOverview !== null
            }

            Tab {
                name: "Vip"
                phrase: "KynTabVip"
                icon: "Sprites/Crown"
            }

            Tab {
                name: "News"
                phrase: "KynTabNews"
                icon: "Sprites/News"
                dot: root.context.News?.DisplayNotification ?? false
                count: root.context.News?.NewsUnread ?? 0
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            KynSignInTab {
                anchors.fill: parent
                visible: root.tab === "Auth"
                context: root.context
            }

            ContextHolder {
                anchors.fill: parent
                visible: root.tab === "Games"
                context: root.context.GameOverview

                KynGamesTab {}
            }

            ContextHolder {
                anchors.fill: parent
                visible: root.tab === "Vip"
                context: root.context.VipOverview

                KynVipTab {}
            }

            ContextHolder {
                anchors.fill: parent
                visible: root.tab === "News"
                context: root.context.News

                KynNewsTab {}
            }

            EmptyState {
                anchors.centerIn: parent
                visible: root.tab === "Vip" && root.context.VipOverview === null
                sprite: "VIP/VIP_Icon_Rank_1_Bronze_512"
                title: Loca.phrase("KynVipNoRank")
                text: Loca.phrase("KynNotAvailableText")
            }

            EmptyState {
                anchors.centerIn: parent
                visible: root.tab === "News" && root.context.News === null
                sprite: "Sprites/News"
                title: Loca.phrase("KynNoNews")
                text: Loca.phrase("KynNoNewsText")
            }
        }
    }

    PopupLayer {
        manager: root.context.PopupManager

        EmailPopups {
            manager: root.context.PopupManager
        }

        ManagedPopup {
            manager: root.context.PopupManager
            name: "KynAccountDeletion"
            context: root.context

            KynAccountDeletionDialog {}
        }

        ManagedPopup {
            manager: root.context.PopupManager
            name: "KynVIPReward"

            KynVipRewardDialog {
                manager: root.context.PopupManager
            }
        }

        ManagedPopup {
            manager: root.context.PopupManager
            name: "KynVIPInstructions"
            context: root.context

            MessagePopup {
                objectName: "vipInstructions"
                title: Loca.phrase("KynVIPInstructionsTitle")
                icon: "Sprites/Crown"
                text: Loca.phrase("KynVIPInstructionsText")
                onCloseRequested: root.context.PopupManager.ClosePopup("KynVIPInstructions")
            }
        }
    }
}
