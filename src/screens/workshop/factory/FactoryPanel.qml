pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The selected factory: buy its levels, hurry its cycle, sell its stock. The gear turns it over to its settings.
Panel {
    id: root

    enum Page { Work, Settings }

    required property FactoryBaseContext context

    readonly property FTUEContext tutorial: context.GameView.FTUEContext
    readonly property bool small: context.HideStatsOrStorage
    readonly property bool showsSettings: context.ActiveSetIndex === FactoryPanel.Settings
    readonly property bool statsReplaceStorage: small && !context.ShowStorage
    readonly property bool isPaused: context.ProductionContext.ProductionDisabled
    // What the tutorial hides is read when the panel opens and held while it stays open: the end of the tutorial or
    // the opening of the vendors would otherwise grow the panel, and move its buttons, under a press.
    property bool holdsTutorialRows: true
    property bool holdsVendorRow: true

    function takeRows() {
        holdsTutorialRows = tutorial.TutorialIncomplete
        holdsVendorRow = tutorial.VendorsBlocked
    }

    // A factory's panel opens on its work: the settings left open last time would hide the sale that the tap was for.
    function open() {
        takeRows()
        context.ActiveSetIndex = FactoryPanel.Work
    }

    Component.onCompleted: open()
    onContextChanged: open()

    objectName: "factoryPanel"
    solid: true
    implicitWidth: small ? 465 : 592
    headerHeight: 36
    topPadding: headerHeight + Theme.gap
    title: Loca.phraseOrText(context.Name)
    icon: context.ProductIcon
    note: small || context.Level < 1 ? Loca.format("FactoryUnitPrice", context.StorageContext.PriceAsString)
                                     : Loca.format("FactoryLevelAndPrice", context.Level, context.StorageContext.PriceAsString)

    component HeaderButton: IconButton {
        implicitWidth: Theme.touchSmall
        implicitHeight: Theme.touchSmall
        visible: !root.tutorial.TutorialIncomplete
        tooltip: accessibleName
    }

    component Block: LazyItem {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 100
    }

    actions: [
        HeaderButton {
            objectName: "pause"
            glyph: root.isPaused ? "Play" : "Pause"
            color: root.isPaused ? Theme.loss : Theme.ink
            accessibleName: Loca.phrase(root.isPaused ? "FactoryResume" : "FactoryPause")
            onClicked: root.context.ProductionContext.OnProductionDisabledToggled()
        },
        HeaderButton {
            objectName: "toggleStats"
            visible: root.small && !root.showsSettings && !root.tutorial.TutorialIncomplete
            glyph: "Info"
            selected: root.statsReplaceStorage
            selectedColor: Theme.shade
            accessibleName: Loca.phrase(root.statsReplaceStorage ? "FactoryStorage" : "FactoryEachCycle")
            onClicked: root.context.OnToggleStatsStorage()
        },
        HeaderButton {
            objectName: "settings"
            glyph: root.showsSettings ? "Back" : "Gear"
            accessibleName: Loca.phrase(root.showsSettings ? "FactorySettingsDone" : "FactorySettings")
            onClicked: root.context.ActiveSetIndex = root.showsSettings ? FactoryPanel.Work : FactoryPanel.Settings
        },
        HeaderButton {
            objectName: "close"
            visible: !root.tutorial.HideEverythingButFactorySelection
            glyph: "Close"
            tooltip: ""
            accessibleName: Loca.phrase("KitClose")
            onClicked: root.context.DeselectProductionUnit()
        }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: 6

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: root.holdsVendorRow ? 138 : 146

            RowLayout {
                anchors.fill: parent
                visible: !root.showsSettings
                spacing: root.small ? Theme.gap : Theme.padding

                Block {
                    ConstructionBlock { factory: root.context; tutorial: root.tutorial }
                }

                Divider { vertical: true }

                Block {
                    ProductionBlock { factory: root.context }
                }

                Divider { vertical: true }

                Block {
                    visible: !root.statsReplaceStorage

                    StorageBlock { factory: root.context; tutorial: root.tutorial }
                }

                Block {
                    active: root.statsReplaceStorage
                    visible: active

                    FactoryStats { factory: root.context; stacked: true }
                }
            }

            LazyItem {
                anchors.fill: parent
                active: root.showsSettings

                FactorySettings { factory: root.context; tutorial: root.tutorial }
            }
        }

        LazyItem {
            Layout.fillWidth: true
            Layout.bottomMargin: -Theme.gapSmall
            active: !root.small && root.context.ShowStats && !root.holdsTutorialRows
            visible: active

            FactoryStats { factory: root.context }
        }
    }
}
