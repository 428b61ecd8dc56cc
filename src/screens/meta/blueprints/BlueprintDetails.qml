pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The chosen blueprint: what an upgrade brings and costs, and its sale, merge and split.
Panel {
    id: root

    required property BlueprintEntryContext context

    // Locked blueprints and teasers are neither upgraded nor sold.
    readonly property bool isLocked: context.UpgradeLevel <= 0

    objectName: "blueprintDetails"
    title: Loca.phraseOrText(context.Name)
    icon: context.Icon
    note: context.Stage !== "" ? Loca.format("BlueprintStage", context.Stage) : ""
    padding: Theme.padding

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Paragraph {
            objectName: "teaser"
            visible: root.context.TeaserText !== ""
            text: Loca.phrase(root.context.TeaserText)
            color: Theme.inkSoft
        }

        GridLayout {
            Layout.fillWidth: true
            visible: !root.isLocked
            // In a narrow window each caption stands over its figure, so that neither is cut short.
            columns: root.width < 280 ? 1 : 2
            columnSpacing: Theme.gap
            rowSpacing: 2

            Caption { phrase: "BlueprintLevelTitle" }

            Figure {
                objectName: "level"
                Layout.fillWidth: true
                text: root.context.UpgradeLevel + " → " + (root.context.UpgradeLevel + root.context.UpgradeAmount)
            }

            Caption { phrase: "BlueprintRevenueTitle" }

            RevenueAndScore {
                objectName: "revenue"
                Layout.fillWidth: true
                wraps: true
                revenue: root.context.CurrentRevenue
            }

            Caption { phrase: "BlueprintUpgradedTitle" }

            RevenueAndScore {
                objectName: "upgradedRevenue"
                Layout.fillWidth: true
                wraps: true
                revenue: root.context.UpgradedRevenue
                color: Theme.gain
            }
        }

        Spacer { vertical: true }

        MultiBuyButton {
            objectName: "upgrade"
            Layout.fillWidth: true
            visible: !root.isLocked
            context: root.context.BuyContext
            text: Loca.phrase("BlueprintUpgrade")
            price: Loca.grouped(root.context.UpgradePrice)
            priceIcon: "Lore"
            affordable: root.context.UpgradeAvailable
            flash: root.context.UpgradeFailColor
            position: MultiBuyButton.Above
        }

        RowLayout {
            visible: !root.isLocked
            spacing: Theme.gap

            GameButton {
                id: sell
                objectName: "sell"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kind: GameButton.Danger
                compact: true
                text: Loca.phrase(root.context.ShowConfirmSell ? "BlueprintSellConfirm" : "BlueprintSell")
                price: Loca.grouped(root.context.SellReward)
                priceIcon: "Lore"
                reason: root.context.CanSell ? "" : Loca.phrase("BlueprintLastOfAKind")
                onClicked: root.context.Sell()
            }

            GameButton {
                objectName: "merge"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: sell.implicitHeight
                kind: GameButton.Free
                compact: true
                phrase: "BlueprintMerge"
                reason: root.context.MergeAvailable ? "" : Loca.phrase("BlueprintNoMergePartner")
                onClicked: root.context.Merge()
            }
        }

        ContextHolder {
            Layout.fillWidth: true
            context: root.context.SplitAvailable ? root.context.SplitContext : null
            visible: context !== null

            PurchaseButton {
                buys: false
                objectName: "split"
                phrase: root.context.ShowConfirmSplit ? "BlueprintSplitConfirm" : "BlueprintSplit"
                onClicked: root.context.Split()
            }
        }
    }
}
