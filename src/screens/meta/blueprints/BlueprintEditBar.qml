import QtQuick
import QtQuick.Layouts
import Wrenfall

// While blueprints are picked for a sale: how many, what they bring, and the sale.
Card {
    id: root

    required property MetaContext meta

    readonly property BlueprintsContext context: meta.BlueprintsContext

    objectName: "editBar"
    color: Theme.highlight
    padding: Theme.gapSmall

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Label {
            objectName: "count"
            Layout.fillWidth: true
            // The count is what the bar is for: the buttons give way first.
            Layout.minimumWidth: implicitWidth
            Layout.leftMargin: Theme.gapSmall
            text: Loca.format("BlueprintsMarked", root.context.MultiSellCount)
        }

        GameButton {
            objectName: "selectAll"
            kind: GameButton.Quiet
            compact: true
            phrase: "BlueprintSelectAll"
            onClicked: root.context.SelectAllForSell()
        }

        GameButton {
            objectName: "selectNone"
            kind: GameButton.Quiet
            compact: true
            phrase: "BlueprintSelectNone"
            onClicked: root.context.SelectNoneForSell()
        }

        GameButton {
            objectName: "sellSelected"
            kind: GameButton.Danger
            compact: true
            text: Loca.phrase(root.context.ShowConfirmMultiSell ? "BlueprintSellConfirm" : "BlueprintSellMarked")
            price: Loca.grouped(root.context.MultiSellReward)
            priceIcon: "Lore"
            reason: root.context.MultiSellCount > 0 ? "" : Loca.phrase("BlueprintNoneMarked")
            onClicked: root.context.SellAllSelected()
        }

        IconButton {
            objectName: "endEditMode"
            glyph: "Close"
            color: Theme.card
            accessibleName: Loca.phrase("BlueprintEndPicking")
            onClicked: root.meta.StopBlueprintEditMode()
        }
    }
}
