pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The running promotion's deal: its picture, its words, its contents and its button, whichever of the five kinds
// it is. Give it a width.
ColumnLayout {
    id: root

    required property SpecialDeal context

    readonly property PremiumPackageDeal premiumPackage: context as PremiumPackageDeal
    readonly property WebLinkDeal webLink: context as WebLinkDeal
    readonly property Sale sale: context as Sale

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
            objectName: "timeLeft"
            visible: root.context.RemainingTimeString !== ""
            icon: "Sprites/Clock"
            text: root.context.RemainingTimeString
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.padding

        Item {
            Layout.preferredWidth: 96
            Layout.preferredHeight: 96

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

            Paragraph {
                objectName: "description"
                text: root.context.Description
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

    GameButton {
        objectName: "webLinkButton"
        Layout.alignment: Qt.AlignHCenter
        visible: root.webLink !== null
        icon: "Glyphs/Link"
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
