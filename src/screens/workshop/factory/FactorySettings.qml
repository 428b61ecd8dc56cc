import QtQuick
import QtQuick.Layouts
import Wrenfall

// The back of the factory panel: the vendors that it starts with, and tearing levels down.
RowLayout {
    id: root

    required property FactoryBaseContext factory
    required property FTUEContext tutorial

    readonly property FactoryConstructionContext construction: factory.ConstructionContext

    spacing: Theme.padding

    component Setting: ColumnLayout {
        property alias title: heading.phrase
        property alias text: explanation.text

        Layout.fillWidth: true
        Layout.preferredWidth: 100
        spacing: Theme.gapSmall

        SectionLabel {
            id: heading
            Layout.fillWidth: true
        }

        Paragraph {
            id: explanation
            objectName: "text"
            Layout.fillHeight: true
            // Cut short where the panel is too narrow for all of it, and then whole under the pointer that rests on
            // it, where a reader looks for the rest, or after a tap on it, where no pointer rests.
            maximumLineCount: 99
            size: Theme.bodySize - 1
            color: Theme.inkSoft

            TapHandler {
                enabled: explanation.truncated
                onTapped: whole.showNow()
            }

            Tooltip {
                id: whole
                text: explanation.truncated ? explanation.text : ""
            }
        }
    }

    Setting {
        objectName: "startVendorsSetting"
        title: "FactoryStartVendors"
        text: Loca.phrase(root.tutorial.VendorsBlocked ? "VendorsLocked" : "FactoryStartVendorsText")

        BuyModeCounter {
            objectName: "startVendors"
            visible: !root.tutorial.VendorsBlocked
            decrease: root.construction.DecVendorsContext
            increase: root.construction.IncVendorsContext
            count: root.construction.StartVendors
            icon: "Sprites/Vendor"
            // The setting's title above already says which vendors these are.
            caption: Loca.phrase("VendorsTitle")
            explanation: Loca.phrase("FactoryStartVendorsText")
        }

        // The workshop keeps vendors selling from storage, so a tap leaves it on.
        Toggle {
            objectName: "sellFromStorage"
            Layout.fillWidth: true
            visible: !root.tutorial.VendorsBlocked
            phrase: "FactorySellFromStock"
            checked: root.factory.StorageContext.VendorsSellFromStorage
            onToggled: root.factory.StorageContext.OnVendorSellStorageToggled()
        }
    }

    Divider { vertical: true }

    Setting {
        objectName: "downgrade"
        title: "FactoryDowngrade"
        text: root.construction.ShowDowngradeConfirm
              ? Loca.format("FactoryDowngradeQuestion", root.construction.ConfirmedDowngradeAmount)
              : Loca.phrase("FactoryDowngradeText")

        MultiBuyButton {
            objectName: "sell"
            Layout.fillWidth: true
            visible: !root.construction.ShowDowngradeConfirm
            context: root.construction.SellContext
            kind: GameButton.Quiet
            glyph: "Trash"
            text: Loca.format("FactoryRemoveLevels", root.construction.NumLevelDowns)
            reason: !root.tutorial.BuyUnlocked ? Loca.phrase("FactoryBuyLocked")
                  : root.factory.Level > 0 ? "" : Loca.phrase("FactoryNotBuilt")
        }

        RowLayout {
            Layout.fillHeight: false
            visible: root.construction.ShowDowngradeConfirm
            spacing: Theme.gap

            GameButton {
                objectName: "cancel"
                Layout.fillWidth: true
                kind: GameButton.Quiet
                phrase: "KitCancel"
                onClicked: root.construction.OnCancelDowngrade()
            }

            GameButton {
                objectName: "confirm"
                Layout.fillWidth: true
                kind: GameButton.Danger
                phrase: "KitConfirm"
                onClicked: root.construction.OnDowngrade()
            }
        }
    }
}
