pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The running promotion's deal: its picture, its words, its contents and its button, whichever of the five kinds
// it is. Give it a width.
ColumnLayout {
    id: root

    required property SpecialDeal context
    // The shop that holds the deal, which says how much room its picture and its words take.
    property IAPPopupContext gemShop: null

    readonly property PackageDeal packageDeal: context as PackageDeal
    readonly property PremiumPackageDeal premiumPackage: context as PremiumPackageDeal
    readonly property WebLinkDeal webLink: context as WebLinkDeal
    readonly property Sale sale: context as Sale
    // Set once the package has been bought here: the deal stays on offer, the same card, for what is left of its time.
    property bool boughtHere: false

    objectName: "specialDeal"
    spacing: Theme.gap

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        SectionLabel {
            objectName: "header"
            Layout.fillWidth: true
            text: root.context.HeaderText
        }

        Chip {
            objectName: "starterPack"
            visible: root.gemShop !== null && root.gemShop.IsStarterPack
            color: Theme.gold
            phrase: "DealStarterPack"
        }

        Chip {
            objectName: "timeLeft"
            visible: root.context.RemainingTimeString !== ""
            icon: "Sprites/Clock"
            // A time on its own could be a wait; this is what is left of the offer.
            text: Loca.format("OfferEndsIn", root.context.RemainingTimeString)
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.padding

        Item {
            readonly property real side: root.gemShop && root.gemShop.PromoNeedsImage && root.context.BigIcon !== "" ? 128 : 96

            Layout.preferredWidth: side
            Layout.preferredHeight: side

            Picture {
                objectName: "picture"
                anchors.fill: parent
                sprite: root.context.BigIcon !== "" ? root.context.BigIcon : root.context.Icon
            }

            Heading {
                objectName: "multiplier"
                anchors.centerIn: parent
                visible: root.context.MultiplierText !== ""
                text: root.context.MultiplierText
                color: Theme.inkOn(Theme.gold)
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gap

                Heading {
                    objectName: "name"
                    Layout.fillWidth: true
                    text: root.context.LocalizedName
                    shrinks: true
                }

                DealValueBadge {
                    context: root.context
                    format: root.context.FreeFormat
                }
            }

            // A deal that leans on its words sets them apart.
            Surface {
                readonly property bool block: root.gemShop !== null && root.gemShop.PromoNeedsText

                Layout.fillWidth: true
                color: block ? Theme.inset : Theme.clear
                padding: block ? Theme.gap : 0

                Paragraph {
                    objectName: "description"
                    anchors.fill: parent
                    text: root.context.Description
                }
            }

            IconLabel {
                objectName: "worth"
                visible: root.packageDeal !== null && root.packageDeal.TotalWorth > 0
                sprite: "Premium"
                text: root.packageDeal ? Loca.format("DealWorthFormat", Loca.grouped(root.packageDeal.TotalWorth)) : ""
            }

            Caption {
                objectName: "itemsWorth"
                Layout.fillWidth: true
                visible: root.packageDeal !== null && root.packageDeal.PackageWorth > 0
                         && root.packageDeal.PackageWorth < root.packageDeal.TotalWorth
                color: Theme.inkSoft
                text: root.packageDeal ? Loca.format("DealItemsWorthFormat", Loca.grouped(root.packageDeal.PackageWorth)) : ""
            }
        }
    }

    ContextHolder {
        objectName: "bundle"
        Layout.fillWidth: true
        visible: context !== null
        context: root.context.Bundle

        BundleContents { itemSize: 44 }
    }

    // Gems and items for money, which only a store sells.
    StorePriceButton {
        Layout.alignment: Qt.AlignHCenter
        visible: root.context.DealType === "VeltsPackage"
        context: root.context
    }

    ContextHolder {
        Layout.alignment: Qt.AlignHCenter
        visible: context !== null
        context: root.premiumPackage ? root.premiumPackage.PurchaseItemContext : null

        PurchaseButton {}
    }

    // Stays a moment after the server has granted the package.
    Chip {
        id: bought

        objectName: "bought"
        Layout.alignment: Qt.AlignHCenter
        opacity: 0
        visible: opacity > 0
        color: Theme.paleGreen
        icon: "Sprites/Check"
        phrase: "DealBought"

        SequentialAnimation {
            id: boughtFlash

            NumberAnimation { target: bought; property: "opacity"; to: 1; duration: Theme.quick }
            PauseAnimation { duration: 2000 }
            NumberAnimation { target: bought; property: "opacity"; to: 0; duration: Theme.ease }
        }

        // A pulse: true, and false again within the frame.
        readonly property bool granted: root.premiumPackage !== null && root.premiumPackage.Bought

        onGrantedChanged: {
            if (granted) {
                boughtFlash.restart()
                root.boughtHere = true
            }
        }
    }

    Caption {
        objectName: "buyAgain"
        Layout.fillWidth: true
        visible: root.boughtHere && root.premiumPackage !== null
        centered: true
        wraps: true
        color: Theme.inkSoft
        phrase: "DealBuyAgain"
    }

    Caption {
        objectName: "address"
        Layout.fillWidth: true
        visible: root.webLink !== null && root.webLink.Address !== ""
        centered: true
        color: Theme.inkSoft
        text: root.webLink ? Loca.format("DealOpensAddress", root.webLink.Address) : ""
    }

    GameButton {
        objectName: "webLinkButton"
        Layout.alignment: Qt.AlignHCenter
        visible: root.webLink !== null && root.webLink.Address !== ""
        text: root.webLink ? Loca.phraseOrText(root.webLink.ActionButtonText) : ""
        onClicked: root.webLink.OnAddressClicked()
    }

    GameButton {
        objectName: "saleButton"
        Layout.alignment: Qt.AlignHCenter
        visible: root.sale !== null
        text: root.sale && root.sale.ActionPopup === "Offerwall" ? Loca.phrase("DealOfferWall") : Loca.phrase("DealGoThere")
        onClicked: root.sale.OnPopupClicked()
    }
}
