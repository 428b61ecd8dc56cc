pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// What concerns the whole workshop: new products, vendors, multipliers and the auto-builder.
Panel {
    id: root

    required property GameViewContext view
    required property FactoryPresetContext presets

    readonly property FTUEContext tutorial: view.FTUEContext
    readonly property string tab: view.SidePanelTab !== "" ? view.SidePanelTab : "Products"
    readonly property bool lacksVendors: view.VendorContext.FlashNotEnoughVendors

    objectName: "sidePanel"
    solid: true
    implicitWidth: 300
    implicitHeight: 360
    padding: Theme.gap
    onLacksVendorsChanged: {
        if (lacksVendors)
            view.ShowSidePanel("Vendors")
    }

    component Page: LazyItem {
        required property string name

        Layout.fillWidth: true
        Layout.fillHeight: true
        active: root.tab === name
        visible: active
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Tabs {
            objectName: "tabs"
            activeTab: root.tab
            onSelected: name => root.view.SidePanelTab = name

            Tab {
                name: "Products"
                phrase: "ProductsTitle"
                dot: root.view.ResearchContext.ShowBadge
            }

            Tab {
                name: "Vendors"
                phrase: "VendorsTitle"
                dot: root.view.VendorContext.ShowBadge
                reason: root.tutorial.VendorsBlocked ? Loca.phrase("VendorsLocked") : ""
            }

            Tab {
                name: "Multipliers"
                phrase: "MultipliersTitle"
            }

            Tab {
                name: "AutoBuild"
                phrase: "AutoBuildTab"
                reason: root.tutorial.AutoBuildBlocked ? Loca.phrase("AutoBuildLocked") : ""
            }
        }

        Page {
            name: "Products"

            ProductsPage { view: root.view }
        }

        Page {
            name: "Vendors"

            VendorsPage { view: root.view }
        }

        Page {
            name: "Multipliers"

            PooledList {
                objectName: "multipliers"
                model: root.view.MultiplierContext.MultiplierEntries
                spacing: Theme.gapSmall

                MultiplierRow {}
            }
        }

        Page {
            name: "AutoBuild"

            AutoBuildPage { view: root.view; presets: root.presets }
        }
    }
}
