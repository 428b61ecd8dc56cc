pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// One news: its picture, its date, its text and its links.
Card {
    id: root

    required property KynNewsContext context
    required property int index

    objectName: "news" + index
    implicitHeight: 150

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

            RowLayout {
                Layout.fillWidth: true

                Heading {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: root.context.Title
                }

                Caption {
                    objectName: "date"
                    visible: text !== ""
                    text: root.context.ReleaseDate
                }
            }

            Paragraph {
                objectName: "text"
                text: root.context.Text
            }

            Spacer {}

            Row {
                spacing: Theme.gap

                PooledRepeater {
                    model: root.context.Ctas

                    GameButton {
                        required property CallToActionContext context
                        required property int index

                        objectName: "link" + index
                        compact: true
                        glyph: "Link"
                        text: Loca.phraseOrText(context.Text)
                        onClicked: context.OnClick()
                    }
                }
            }
        }
    }
}
