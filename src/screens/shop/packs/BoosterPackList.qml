pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// The player's booster packs. A tap opens one in the pack popup.
PooledList {
    id: root

    required property MetaContext context

    objectName: "boosterPacks"
    model: context.BoosterPacks
    // Room for a name on two lines, rather than one cut short.
    rowHeight: 100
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
        titleWraps: true
        caption: context.RemainingTime !== "" ? context.RemainingTime
                 : Loca.format("BoosterPackHiddenFormat", context.TokensToOpenAll)
        greyed: !context.IsEnabled
        // Under the small print, beside the tokens, so that a narrow column leaves the name its room.
        details: RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            IconLabel {
                objectName: "tokens"
                sprite: row.context.TokenIcon
                text: Loca.grouped(row.context.Tokens)
            }

            Spacer {}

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
}
