import QtQuick
import QtQuick.Layouts
import Wrenfall

// Hires vendors, and tells how many of them still wait for a factory.
ColumnLayout {
    id: root

    required property GameViewContext view

    readonly property VendorContext vendors: view.VendorContext

    spacing: 6

    component Tally: Card {
        id: tally

        property int count
        property string phrase
        property color countColor: Theme.ink

        Layout.fillWidth: true
        Layout.preferredWidth: 100

        Column {
            width: parent.width

            Figure {
                objectName: "count"
                width: parent.width
                text: Loca.grouped(tally.count)
                color: tally.countColor
                large: true
                centered: true
            }

            Caption {
                width: parent.width
                phrase: tally.phrase
                centered: true
            }
        }
    }

    FailColorSetter {
        id: freeColor
        flash: root.vendors.FlashNotEnoughVendors
        okColor: root.vendors.VendorsAvailable > 0 ? Theme.gain : Theme.ink
    }

    HireRow {
        objectName: "vendors"
        icon: "Sprites/Vendor"
        title: Loca.format(root.vendors.VendorCount === 1 ? "VendorCountOne" : "VendorCount", root.vendors.VendorCount)
        caption: Loca.format("VendorIncome", Loca.money(root.view.VendorRevenuePerMinute))
        context: root.vendors.BuyContext
        amount: root.vendors.NumLevelUps
        price: root.vendors.VendorPrice
        affordable: root.vendors.HasEnoughMoney
        flash: root.vendors.FlashNotEnoughMoney
    }

    Divider {}

    ScrollArea {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            width: parent.width
            spacing: 6

            RowLayout {
                spacing: 6

                Tally {
                    objectName: "inUse"
                    count: root.vendors.VendorsInUse
                    phrase: "VendorsInUse"
                }

                Tally {
                    objectName: "available"
                    count: root.vendors.VendorsAvailable
                    countColor: freeColor.color
                    phrase: "VendorsAvailable"
                }
            }

            MultiplierRow {
                Layout.fillWidth: true
                context: root.view.MultiplierContext.VendorMultiplier
            }

            EmptyState {
                Layout.margins: Theme.gap
                sprite: "Sprites/Shop"
                text: Loca.phrase(root.vendors.VendorsAvailable > 0 ? "VendorsPlaceText" : "VendorsText")
            }
        }
    }
}
