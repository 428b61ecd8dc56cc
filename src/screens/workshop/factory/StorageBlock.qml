import QtQuick
import QtQuick.Layouts
import Wrenfall

// The factory's stock, its vendors, and the button that sells it all.
ColumnLayout {
    id: root

    required property FactoryBaseContext factory
    required property FTUEContext tutorial

    readonly property FactoryStorageContext storage: factory.StorageContext

    spacing: 0

    SectionLabel {
        Layout.fillWidth: true
        phrase: "FactoryStorage"
    }

    Figure {
        objectName: "stock"
        Layout.fillWidth: true
        Layout.topMargin: 2
        large: true
        text: root.storage.Amount < 1 ? "0" : Loca.count(Math.floor(root.storage.Amount))
    }

    Caption {
        objectName: "vendorRevenue"
        Layout.fillWidth: true
        text: root.storage.TooManyVendors ? Loca.phrase("FactoryIdleVendor")
            : root.storage.PlacedVendors > 0 ? Loca.format("FactoryRevenue", Loca.money(root.storage.VendorRevenuePerCycle))
            : Loca.phrase("FactoryInStock")
        color: root.storage.TooManyVendors ? Theme.loss : Theme.inkSoft
    }

    Spacer { vertical: true }

    BuyModeCounter {
        objectName: "vendors"
        visible: root.factory.ShowVendor && !root.tutorial.VendorsBlocked && root.factory.Level > 0
        decrease: root.storage.DecContext
        increase: root.storage.IncContext
        count: root.storage.PlacedVendors
        hasMaximum: true
        // Vendors are hired on the side panel; here they are only placed.
        increaseReason: root.factory.GameView.VendorContext.VendorsAvailable > 0 ? "" : Loca.phrase("VendorsNoneFree")
        icon: "Sprites/Vendor"
        caption: Loca.phrase("VendorsTitle")
        explanation: Loca.phrase(root.storage.VendorsSellFromStorage ? "FactoryVendorsText" : "VendorsText")
    }

    GameButton {
        objectName: "sellAll"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        phrase: "FactorySellAll"
        price: Loca.money(root.storage.SellAllPrice)
        sound: "Coin"
        reason: !root.tutorial.SellUnlocked ? Loca.phrase("FactorySellLocked")
              : root.storage.Amount > 0 ? "" : Loca.phrase("FactoryNothingToSell")
        onClicked: root.storage.Sell()

        // The coins of a sale start here.
        AnimationTarget {
            anchors.fill: parent
            context: root.factory.GameView.VisibleMoney.StorageContext
        }
    }
}
