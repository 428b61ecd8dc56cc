import QtQuick
import QtQuick.Layouts
import Wrenfall

// One of the maker's games: its picture, what it is about, and where to see more.
Card {
    id: root

    required property KynGameContext context
    required property int index

    objectName: "game" + index
    implicitHeight: 132

    RowLayout {
        anchors.fill: parent
        spacing: Theme.padding

        Inset {
            Layout.preferredWidth: 200
            Layout.fillHeight: true
            padding: 0

            Picture {
                objectName: "image"
                anchors.fill: parent
                url: root.context.ImageUrl
                crops: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gapSmall

            Heading {
                objectName: "title"
                Layout.fillWidth: true
                text: root.context.Title
            }

            Paragraph {
                objectName: "description"
                text: root.context.Description
            }

            Spacer {}

            Row {
                spacing: Theme.gap

                GameButton {
                    objectName: "store"
                    visible: root.context.StoreAvailable
                    compact: true
                    glyph: "Link"
                    phrase: "KynGameStore"
                    onClicked: root.context.OpenStorePage()
                }

                GameButton {
                    objectName: "playable"
                    visible: root.context.PlayableAvailable
                    kind: GameButton.Quiet
                    compact: true
                    glyph: "Play"
                    phrase: "KynGamePlayable"
                    onClicked: root.context.OpenPlayable()
                }

                GameButton {
                    objectName: "video"
                    visible: root.context.VideoAvailable
                    kind: GameButton.Quiet
                    compact: true
                    icon: "Sprites/Video"
                    phrase: "KynGameVideo"
                    onClicked: root.context.OpenVideo()
                }
            }
        }
    }
}
