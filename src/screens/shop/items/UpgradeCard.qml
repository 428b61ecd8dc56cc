import QtQuick
import Wrenfall

// An upgrade that lasts: the level owned, the one that it leads to, and its price. A line without a product is maxed.
ListRow {
    id: root

    required property PersistentEntry context

    readonly property bool isMaxed: context.RewardAmount < 0

    objectName: context.BaseName
    icon: context.Icon !== "" ? context.Icon : "Sprites/Premium"
    title: Loca.phraseOrText(context.BaseName)
    caption: isMaxed ? Loca.phrase("ItemShopUpgradeMaxed")
                     : Loca.format("ItemShopUpgradeFormat", Loca.grouped(context.CurrentValue),
                                   Loca.grouped(context.FinalRewardAmount))

    Chip {
        visible: !root.isMaxed && root.context.PercentChange > 0
        text: "+" + Loca.percent(root.context.PercentChange)
        color: Theme.paleGreen
    }

    PurchaseButton {
        visible: !root.isMaxed
        context: root.context
        compact: true
    }
}
