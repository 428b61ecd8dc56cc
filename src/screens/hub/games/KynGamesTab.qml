pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// The maker's other games that the hub recommends.
PooledList {
    id: root

    required property KynGamesContext context

    objectName: "games"
    model: context.Games
    emptySprite: "Social/games_controller"
    emptyTitle: Loca.phrase("KynNoGames")
    emptyText: Loca.phrase("KynNoGamesText")

    KynGameCard {}
}
