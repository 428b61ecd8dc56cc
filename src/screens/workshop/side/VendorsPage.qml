pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// Hires vendors, and tells how many of them still wait for a factory.
ColumnLayout {
    id: root

    required property GameViewContext view

    readonly property VendorContext vendors: view.VendorContext
    readonly property BoardUnitBaseContext selected: view.SelectedFactoryContext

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
        title: Loca.format("VendorCount", root.vendors.VendorCount)
        caption: Loca.format("VendorIncome", Loca.money(root.view.SettledIncomePerMinute))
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

            ContextHolder {
                Layout.fillWidth: true
                context: root.selected && root.selected.Level > 0 ? root.selected.FactoryContext : null
                visible: context !== null

                ListRow {
                    id: stall

                    required property FactoryBaseContext context

                    objectName: "stall"
                    icon: context.ProductIcon
                    title: Loca.phraseOrText(context.Name)
                    caption: context.StorageContext.SoldToMarket

                    // What the figure in brackets is, as on the factory's panel.
                    FlowNoteButton {
                        storage: stall.context.StorageContext
                    }

                    Stepper {
                        text: stall.context.StorageContext.PlacedVendors
                        canDecrease: stall.context.StorageContext.PlacedVendors > 0
                        increaseReason: root.vendors.VendorsAvailable > 0 ? "" : Loca.phrase("VendorsNoneFreeHere")
                        repeats: false
                        onDecreased: stall.context.StorageContext.QuicklyDecreaseVendors()
                        onIncreased: stall.context.StorageContext.QuicklyIncreaseVendors()
                    }
                }
            }

            MultiplierRow {
                Layout.fillWidth: true
                context: root.view.MultiplierContext.VendorMultiplier
            }

            Paragraph {
                Layout.margins: Theme.gapSmall
                color: Theme.inkSoft
                size: Theme.bodySize - 1
                centered: true
                text: Loca.phrase(root.vendors.VendorsAvailable > 0 ? "VendorsPlaceText" : "VendorsText")
            }
        }
    }
}
