pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The player's booster packs. A tap opens one in the pack popup.
PooledList {
    id: root

    required property MetaContext context

    objectName: "boosterPacks"
    model: context.BoosterPacks
    rowHeight: 76
    emptySprite: "Sprites/TokenApprentice"
    emptyTitle: Loca.phrase("BoosterPackNone")
    emptyText: Loca.phrase("BoosterPackNoneText")

    ListRow {
        id: row

        required property BoosterPackContext context
        required property int index

        objectName: "pack" + index
        icon: context.TokenIcon
        title: context.BoosterPackName
        caption: context.RemainingTime !== "" ? context.RemainingTime
                 : Loca.format("BoosterPackHiddenFormat", context.TokensToOpenAll)
        greyed: !context.IsEnabled
        // Under the small print, so that a narrow column leaves the name its room.
        details: IconLabel {
            objectName: "tokens"
            sprite: row.context.TokenIcon
            text: Loca.grouped(row.context.Tokens)
        }

        GameButton {
            id: show

            objectName: "show"
            compact: true
            phrase: "BoosterPackShow"
            onClicked: {
                Overlay.opener = show
                row.context.OpenBoosterPack()
            }
        }
    }
}
