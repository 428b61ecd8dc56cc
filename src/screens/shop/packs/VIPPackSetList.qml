pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The festivals whose pack a VIP player may ask for. The chosen position is the one that the request names.
Item {
    id: root

    property int currentIndex: -1
    readonly property int count: sets.VIPPackSets.Count

    signal chosen(int index)

    objectName: "vipPackSets"
    implicitWidth: Math.max(row.implicitWidth, 320)
    implicitHeight: 116

    VIPPackSetListView { id: sets }

    EmptyState {
        anchors.fill: parent
        visible: root.count === 0
        sprite: "Sprites/VipPoints"
        title: Loca.phrase("VipPackSetsNone")
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.gap

        PooledRepeater {
            model: sets.VIPPackSets

            PressableCard {
                id: card

                required property VIPPackSetItem context
                required property int index

                objectName: context.Name
                width: 84
                // Room for a token's name on up to three lines.
                height: root.implicitHeight
                padding: Theme.gapSmall
                selected: root.currentIndex === index
                accessibleName: Loca.phraseOrText(context.Name)
                onClicked: root.chosen(index)

                Column {
                    anchors.fill: parent
                    spacing: Theme.gapSmall

                    Picture {
                        anchors.horizontalCenter: parent.horizontalCenter
                        size: 56
                        sprite: card.context.Icon
                    }

                    Caption {
                        width: parent.width
                        centered: true
                        wraps: true
                        maximumLineCount: 3
                        text: Loca.phraseOrText(card.context.Name)
                    }
                }
            }
        }
    }
}
