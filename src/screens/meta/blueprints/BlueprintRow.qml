pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// One blueprint in the list: its product, stage and level, and what it earns. Held, it starts the picking for a sale.
Card {
    id: root

    required property BlueprintEntryContext context
    // None in the merge popup, where a row only chooses.
    property BlueprintsContext screen: null

    readonly property bool isTeaser: context.UpgradeLevel <= 0

    objectName: context.Name + (context.Stage !== "" ? "_" + context.Stage : "")
    selected: context.IsSelected || context.SelectedForSell
    padding: 6

    background: Pressable {
        id: press
        objectName: "select"
        anchors.fill: parent
        accessibleName: Loca.phraseOrText(root.context.Name)
        holdSeconds: root.screen !== null ? 1 : 0
        onPressStarted: {
            if (root.screen)
                root.screen.OnRowPressed()
        }
        onHeld: {
            if (root.screen)
                root.screen.OnRowHeld()
        }
        onPressCanceled: {
            if (root.screen)
                root.screen.OnRowLeft()
        }
        onClicked: root.context.Select()

        Box {
            anchors.fill: parent
            radius: Theme.radius
            color: press.down ? Theme.shade : Theme.clear
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Box {
            implicitWidth: 40
            implicitHeight: 40
            radius: width / 2
            color: Theme.inset

            Picture {
                anchors.fill: parent
                anchors.margins: 5
                sprite: root.context.Icon
                greyed: root.isTeaser && root.context.TeaserText !== "TeaserInfoRare"
                tint: root.context.IconColor
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            SubHeading {
                objectName: "name"
                Layout.fillWidth: true
                text: Loca.phraseOrText(root.context.Name)
                color: root.isTeaser ? Theme.inkSoft : Theme.ink
            }

            Caption {
                objectName: "teaser"
                Layout.fillWidth: true
                visible: root.context.TeaserText !== ""
                wraps: true
                maximumLineCount: 2
                lineHeight: 0.9
                text: visible ? Loca.phrase(root.context.TeaserText) : ""
            }

            RevenueAndScore {
                objectName: "caption"
                Layout.fillWidth: true
                visible: root.context.TeaserText === ""
                size: Theme.captionSize
                color: Theme.inkSoft
                format: "BlueprintRowRevenueAndScore"
                revenue: root.context.CurrentRevenue
            }
        }

        Badge {
            objectName: "stage"
            visible: root.context.Stage !== ""
            text: root.context.Stage
        }

        Label {
            objectName: "level"
            Layout.preferredWidth: 44
            visible: !root.isTeaser
            text: Loca.format("BlueprintLevel", root.context.UpgradeLevel)
            size: Theme.captionSize
            color: Theme.inkSoft
            centered: true
        }

        // Its place stays empty in the other rows, so that the levels stand in one column.
        Item {
            visible: !root.isTeaser
            implicitWidth: 18
            implicitHeight: 18

            Picture {
                objectName: "equipped"
                anchors.fill: parent
                visible: root.context.EquippedForWorkshop
                sprite: "Sprites/Workshop"
            }
        }

        // Made only while blueprints are picked for a sale, as most rows are shown without it.
        LazyItem {
            active: !root.context.IsDefaultMode && root.context.CanBeSelectedForSell
            visible: active

            CheckBox {
                objectName: "markForSale"
                checked: root.context.SelectedForSell
                accessibleName: Loca.phrase("BlueprintMarkForSale")
                // A press on the box is one on the row: the first one after the hold that began the picking marks too.
                onPressStarted: {
                    if (root.screen)
                        root.screen.OnRowPressed()
                }
                onToggled: root.context.Select()
            }
        }
    }
}
