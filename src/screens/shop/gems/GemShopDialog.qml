pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The gem packages with what they hold and cost, and, when an offer was out of reach, how many gems it lacked.
PopupFrame {
    id: root

    required property MetaContext context

    readonly property IAPPopupContext shop: context.IAPPopupContext

    objectName: "gemShop"
    title: Loca.phrase("GemShop")
    icon: "Sprites/Premium"
    preferredWidth: 700
    onCloseRequested: context.OnIAPClosed()

    actions: IconLabel {
        objectName: "gems"
        sprite: "Premium"
        text: Loca.grouped(root.shop.PremiumCurrency)
    }

    Inset {
        objectName: "short"
        Layout.fillWidth: true
        visible: root.shop.IsShortOfGems

        RowLayout {
            spacing: Theme.gap

            Picture {
                sprite: "Sprites/Premium"
                size: 32
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                SubHeading {
                    phrase: "GemShopShortTitle"
                }

                Paragraph {
                    objectName: "missing"
                    text: Loca.format("GemShopShortFormat", root.shop.LastPremiumName,
                                      Loca.grouped(root.shop.LastPremiumPriceDifference))
                }
            }

            IconLabel {
                objectName: "offerPrice"
                visible: root.shop.LastPremiumPrice > 0
                sprite: "Premium"
                text: Loca.format("GemShopOfferPrice", Loca.grouped(root.shop.LastPremiumPrice))
            }
        }
    }

    // The running promotion's deal, which the shop's deal tab shows whole.
    ContextHolder {
        objectName: "deal"
        Layout.fillWidth: true
        visible: context !== null
        context: root.shop.CurrentSpecialDeal

        ListRow {
            id: deal

            required property SpecialDeal context

            icon: context.Icon !== "" ? context.Icon : "Sprites/Gemshop_shopIcon"
            title: Loca.phraseOrText(context.LocalizedName)
            caption: context.RemainingTimeString !== "" ? Loca.format("OfferEndsIn", context.RemainingTimeString) : ""

            // What kind of offer it is, as the shop has chosen it.
            Chip {
                objectName: "kind"
                visible: text !== ""
                color: root.shop.IsStarterPack ? Theme.gold : Theme.inset
                text: root.shop.IsStarterPack ? Loca.phrase("DealStarterPack")
                      : root.shop.PremiumPackagePromoDeal && deal.context.DealType === "VeltsPackage"
                        ? Loca.phrase("DealKindGemsAndItems")
                      : root.shop.StarterpackAndBoosterPromoDeal && deal.context.DealType === "PremiumPackage"
                        ? Loca.phrase("DealKindItemsForGems") : ""
            }

            GameButton {
                objectName: "open"
                compact: true
                phrase: "ItemShopOpen"
                onClicked: {
                    root.context.OnIAPClosed()
                    root.shop.OnPromotionOpened()
                }
            }
        }
    }

    RowLayout {
        objectName: "packages"
        Layout.fillWidth: true
        spacing: Theme.gap

        PooledRepeater {
            model: root.shop.GemPackages

            PressableCard {
                id: offer

                required property GemPackageEntry context
                required property int index

                objectName: "tier" + (index + 1)
                Layout.fillWidth: true
                Layout.preferredWidth: 120
                accessibleName: Loca.phraseOrText(context.ProductName)
                // The store sells nothing here; unless a larger package is offered first, the sentence under the
                // packages says so.
                onClicked: {
                    if (!context.OnPicked())
                        noStore.point()
                }

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.gapSmall

                    Chip {
                        Layout.alignment: Qt.AlignHCenter
                        opacity: offer.context.ExtraBadge !== "" ? 1 : 0
                        text: Loca.phraseOrText(offer.context.ExtraBadge)
                        color: offer.context.BadgeColor
                        textColor: Theme.inkOn(offer.context.BadgeColor)
                    }

                    Picture {
                        Layout.alignment: Qt.AlignHCenter
                        sprite: offer.context.PackImage
                        size: 64
                    }

                    IconLabel {
                        objectName: "gems"
                        Layout.alignment: Qt.AlignHCenter
                        sprite: "Premium"
                        text: Loca.grouped(offer.context.FinalRewardAmount)
                        font.weight: Font.Bold
                    }

                    // What the package holds outside the sale.
                    StruckAmount {
                        objectName: "usualGems"
                        Layout.alignment: Qt.AlignHCenter
                        visible: offer.context.RewardSaleActive
                        amount: offer.context.RewardAmount
                    }

                    Caption {
                        Layout.fillWidth: true
                        centered: true
                        color: Theme.gain
                        opacity: offer.context.FreePercent > 0 ? 1 : 0
                        text: Loca.format("GemShopExtraFormat", Loca.percent(offer.context.FreePercent))
                    }

                    RichLabel {
                        objectName: "price"
                        Layout.fillWidth: true
                        centered: true
                        markup: offer.context.PriceString
                    }
                }
            }
        }
    }

    ListRow {
        objectName: "crossPromo"
        Layout.fillWidth: true
        visible: root.shop.CrossPromoVisible
        icon: "Sprites/Gemshop_shopIcon"
        title: Loca.phrase("GemShopCrossPromo")
        caption: Loca.phrase("GemShopCrossPromoText")

        GameButton {
            objectName: "open"
            compact: true
            phrase: "ItemShopOpen"
            onClicked: root.shop.OnOpenCrossPromo()
        }
    }

    ListRow {
        objectName: "communityPromo"
        Layout.fillWidth: true
        visible: root.shop.DiscordPromoVisible
        icon: "Social/Discord"
        title: Loca.phrase("GemShopCommunity")
        caption: Loca.phrase("GemShopCommunityText")

        GameButton {
            objectName: "open"
            compact: true
            phrase: "ItemShopOpen"
            onClicked: root.shop.OnOpenDiscordPromo()
        }
    }

    NoStoreNote {
        id: noStore
        Layout.fillWidth: true
    }
}
