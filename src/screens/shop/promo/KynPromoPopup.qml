pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The hub's offer of the week: a picture made of the campaign's own parts around the items it offers, or its web page.
PopupFrame {
    id: root

    required property KynPopupContext context

    objectName: "hubPromo"
    title: context.IsTitleActive ? context.Title : Loca.phrase("HubPromoTitle")
    icon: "Sprites/VipPoints"
    preferredWidth: 600
    closesOnBack: true
    onCloseRequested: context.CloseKynPopup()

    // The web form
    WebView {
        objectName: "promoPage"
        Layout.fillWidth: true
        Layout.preferredHeight: 320
        visible: root.context.IsWebsiteActive
        url: root.context.WebViewUrl
        waitsForPage: true
        onClosed: root.context.CloseKynPopup()
    }

    // The component form
    Item {
        id: stage

        Layout.fillWidth: true
        Layout.preferredHeight: 300
        visible: root.context.IsSingleComponentsActive

        // The campaign's art is drawn at three by two, whole, in the middle of the stage; art of another shape is
        // cropped to it. Everything on it keeps to the art, so nothing stands beside a cut picture.
        Item {
            id: art

            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height * 3 / 2)
            height: width * 2 / 3

            Picture {
                objectName: "background"
                anchors.fill: parent
                crops: true
                image: root.context.BackgroundSprite
            }

            Picture {
                objectName: "frame"
                anchors.fill: parent
                visible: root.context.IsFrameActive
                image: root.context.FrameSprite
            }

            Chip {
                objectName: "saleBadge"
                x: Theme.padding
                y: Theme.padding
                visible: root.context.IsSaleBadgeActive
                color: Theme.red
                size: Theme.bodySize
                text: root.context.SaleBadgeText
            }

            Item {
                objectName: "timeLeft"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: Theme.padding
                width: 120
                height: 36
                visible: root.context.IsTimeLeftActive

                Picture {
                    anchors.fill: parent
                    image: root.context.TimeLeftSprite
                }

                IconLabel {
                    anchors.centerIn: parent
                    sprite: "Sprites/Clock"
                    text: root.context.TimeLeft
                    color: Theme.inkOn(Theme.hud)
                }
            }

            Row {
                objectName: "bundle"
                anchors.centerIn: parent
                visible: root.context.IsBundleActive
                spacing: Theme.gap

                PooledRepeater {
                    model: root.context.Bundle

                    Item {
                        id: entry

                        required property KynPopupItemContext context

                        objectName: "item"
                        width: 96
                        height: 120
                        Accessible.name: Loca.format("HubPromoItemFormat", context.Amount, context.Title)

                        Picture {
                            anchors.fill: parent
                            image: entry.context.IconPanelSprite
                        }

                        Column {
                            anchors.centerIn: parent
                            spacing: Theme.gapSmall

                            Picture {
                                anchors.horizontalCenter: parent.horizontalCenter
                                size: 48
                                sprite: entry.context.Image
                            }

                            Badge {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: Loca.grouped(entry.context.Amount)
                            }

                            Caption {
                                width: 88
                                centered: true
                                wraps: true
                                maximumLineCount: 2
                                text: entry.context.Title
                            }
                        }
                    }
                }
            }

            RichLabel {
                objectName: "vipPoints"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: Theme.padding
                visible: root.context.IsVipPointsActive
                markup: root.context.VipPoints
            }

            Pressable {
                objectName: "collect"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: Theme.padding
                width: Math.max(200, label.implicitWidth + 2 * Theme.gapLarge)
                height: 44
                visible: root.context.IsButtonActive
                accessibleName: label.plainText
                reason: root.context.IsAdPromo && !root.context.AdAvailable ? Loca.phrase("NoVideoText") : ""
                onClicked: root.context.IsAdPromo ? root.context.PlayAd() : root.context.Collect()

                // The plate is as wide as its price or label: its corners stay, its middle stretches.
                Picture {
                    anchors.fill: parent
                    visible: root.context.Affordable
                    image: root.context.ButtonSprite
                    border: 11
                }

                // A price that the player cannot pay looks like every other one: spent, with the price in red.
                Box {
                    objectName: "cannotAfford"
                    anchors.fill: parent
                    visible: !root.context.Affordable
                    color: Theme.muted
                }

                RichLabel {
                    id: label

                    anchors.centerIn: parent
                    wraps: false
                    color: root.context.Affordable ? Theme.inkOn(Theme.green) : Theme.loss
                    markup: root.context.ButtonText
                }
            }
        }
    }
}
