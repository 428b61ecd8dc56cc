pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// The hub's news, newest first as the hub lists them.
PooledList {
    id: root

    required property KynNewsCollectionContext context

    objectName: "news"
    model: context.News
    emptySprite: "Sprites/News"
    emptyTitle: Loca.phrase("KynNoNews")
    emptyText: Loca.phrase("KynNoNewsText")

    KynNewsCard {}
}
