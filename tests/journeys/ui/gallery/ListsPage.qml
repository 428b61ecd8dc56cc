import QtQuick
import QtQuick.Layouts
import Wrenfall

// Long, tiled and empty lists, and what opens over them.
Item {
    id: page

    property bool showsStory: false
    property bool asks: false

    RowLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap

        Panel {
            Layout.fillHeight: true
            Layout.preferredWidth: 300
            title: "List"
            note: rows.count + " rows"

            PooledList {
                id: rows
                objectName: "rows"
                anchors.fill: parent
                times: 250
                rowHeight: 60

                ListRow {
                    required property int index

                    objectName: "row" + index
                    icon: "Character/" + (10 + index % 40)
                    title: "Apprentice"
                    caption: "Seat " + (index + 1)

                    GameButton { objectName: "story"; compact: true; text: "Story"; onClicked: page.showsStory = true }
                }
            }
        }

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true
            title: "Grid"

            PooledGrid {
                anchors.fill: parent
                times: 54
                minimumCellWidth: 64

                PressableCard {
                    required property int index

                    selected: index === 4

                    Picture { anchors.fill: parent; sprite: "Character/" + String(index + 1).padStart(2, "0") }
                }
            }
        }

        Panel {
            Layout.fillHeight: true
            Layout.preferredWidth: 220
            title: "Empty"

            PooledList {
                anchors.fill: parent
                emptySprite: "Sprites/Blueprint"
                emptyTitle: "No blueprints yet"
                emptyText: "Open a pack to find your first."
            }
        }
    }

    PopupHolder {
        open: page.showsStory
        needsContext: false

        PopupFrame {
            objectName: "storyPopup"
            title: "A long story"
            icon: "Sprites/Scroll"
            closesOnBack: true
            onCloseRequested: page.showsStory = false

            Paragraph { text: "The wren built her nest above the workshop door, and nobody had the heart to move it. ".repeat(20) }

            buttons: PopupButton { objectName: "burn"; text: "Burn it"; kind: GameButton.Danger; onClicked: page.asks = true }
        }
    }

    PopupHolder {
        open: page.asks
        needsContext: false

        ConfirmPopup {
            objectName: "question"
            title: "Burn the story?"
            text: "It cannot be told again."
            closesOnBack: true
            onCloseRequested: page.asks = false
        }
    }
}
