pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The scientists and what they work on; or, in its place, the choice of the products that are worth researching.
ColumnLayout {
    id: root

    // The values of the workshop's `BuildMode`.
    readonly property int researching: -1
    readonly property int choosing: 0

    required property GameViewContext view

    readonly property ResearchContext research: view.ResearchContext
    readonly property bool hasResearch: !view.FTUEContext.ResearchBlocked
    readonly property bool isChoosing: view.BuildMode === root.choosing

    spacing: 6

    HireRow {
        objectName: "scientists"
        visible: root.hasResearch
        icon: "Sprites/Flask"
        title: Loca.format("ScientistCount", Loca.grouped(root.research.ResearchPointCount))
        caption: Loca.format("ResearchPerSecond", Loca.grouped(root.research.ModifiedResearchPoints))
        context: root.research.BuyContext
        amount: root.research.NumUpgrades
        price: root.research.ResearchPointPrice
        affordable: root.research.HasEnoughMoney
        flash: root.research.FlashNotEnoughMoney
    }

    Divider { visible: root.hasResearch }

    PooledList {
        objectName: "researchs"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: !root.isChoosing
        model: root.research.Researchs
        rowHeight: 66
        emptySprite: "Sprites/Workshop"
        emptyTitle: Loca.phrase("ResearchEmptyTitle")
        emptyText: Loca.phrase(root.hasResearch ? "ResearchEmptyText" : "ResearchLocked")

        ResearchRow {
            tutorial: root.view.FTUEContext
            activeResearch: root.research.ActiveResearch
            linksBlueprint: !tutorial.BlueprintsBlocked && root.view.BundleName === "BaseProducts"
            // An empty board, as a level-up leaves it, starts with a build.
            firstStep: root.view.BoardIsEmpty
        }
    }

    LazyItem {
        Layout.fillWidth: true
        Layout.fillHeight: true
        active: root.isChoosing
        visible: active

        ColumnLayout {
            spacing: 6

            Caption {
                Layout.fillWidth: true
                phrase: "ChooseProductsText"
                wraps: true
            }

            PooledList {
                objectName: "allProducts"
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: root.research.AllProducts
                rowHeight: 40
                spacing: Theme.gapSmall

                ProductChoiceRow {}
            }
        }
    }

    RowLayout {
        Layout.fillHeight: false
        visible: root.hasResearch
        spacing: 6

        GameButton {
            objectName: "chooseProducts"
            Layout.fillWidth: true
            kind: root.isChoosing ? GameButton.Free : GameButton.Quiet
            compact: true
            glyph: root.isChoosing ? "Check" : "Filter"
            phrase: root.isChoosing ? "ChooseProductsDone" : "ChooseProducts"
            onClicked: root.view.BuildMode = root.isChoosing ? root.researching : root.choosing
        }

        Chip {
            icon: "Effects/Research_Speed"
            text: root.view.MultiplierContext.ResearchMultiplier.MultiplierValue

            Tooltip { text: Loca.phrase(root.view.MultiplierContext.ResearchMultiplier.MultiplierDescription) }
        }
    }
}
