import QtQuick
import QtQuick.Layouts
import Wrenfall

// The factory's level, what the next ones bring, and the button that buys them.
ColumnLayout {
    id: root

    required property FactoryBaseContext factory
    required property FTUEContext tutorial

    readonly property FactoryConstructionContext construction: factory.ConstructionContext
    readonly property int level: Math.max(factory.Level, 0)

    spacing: 0

    SectionLabel {
        Layout.fillWidth: true
        phrase: "FactoryConstruction"
    }

    Figure {
        objectName: "levels"
        Layout.fillWidth: true
        Layout.topMargin: 2
        large: true
        text: Loca.grouped(root.level) + " → " + Loca.grouped(root.level + root.construction.NumLevelUps)
    }

    Caption {
        Layout.fillWidth: true
        text: root.level > 0 ? Loca.format("FactoryOutput", Loca.grouped(root.factory.ProductionContext.ProductAmount))
                             : Loca.phrase("FactoryNotBuilt")
    }

    Spacer { vertical: true }

    Caption {
        Layout.fillWidth: true
        visible: root.tutorial.AutoBuildBlocked && root.tutorial.BuyUnlocked
        phrase: "BuyModeHint"
        wraps: true
    }

    BuyModeCounter {
        objectName: "autoBuild"
        visible: !root.tutorial.AutoBuildBlocked
        decrease: root.construction.DecAutoContext
        increase: root.construction.IncAutoContext
        count: root.construction.AutoBuild
        countColor: count > root.level ? Theme.gain : Theme.ink
        icon: "Sprites/Hammer"
        caption: Loca.phrase("AutoBuildTitle")
        explanation: Loca.phrase("FactoryAutoBuildText")
    }

    MultiBuyButton {
        objectName: "buy"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gapSmall
        context: root.construction.BuyContext
        text: Loca.format("FactoryBuyLevels", root.construction.NumLevelUps)
        price: Loca.money(root.construction.Price)
        affordable: root.construction.HasEnoughMoney
        flash: root.construction.FlashNotEnoughMoney
        floatingText: "+" + root.construction.NumLevelUps
        reason: root.tutorial.BuyUnlocked ? "" : Loca.phrase("FactoryBuyLocked")
    }
}
