import QtQuick
import QtQuick.Layouts
import Wrenfall

// The one window of a game that cannot start: what stops it, what the player can do, and the line for whoever helps.
Box {
    id: root

    required property StartFailure context

    objectName: "startFailure"
    radius: 0
    color: Theme.board

    PopupFrame {
        objectName: "startFailure/dialog"
        title: Loca.phrase("StartFailedTitle")
        preferredWidth: 520
        closable: false

        Paragraph {
            objectName: "reason"
            phrase: root.context.Reason
        }

        Inset {
            Layout.fillWidth: true

            ColumnLayout {
                anchors.fill: parent

                Paragraph {
                    objectName: "detail"
                    text: root.context.Detail
                    size: Theme.captionSize
                    color: Theme.inkSoft
                }
            }
        }

        buttons: [
            PopupButton {
                objectName: "close"
                phrase: "StartFailedClose"
                onClicked: root.context.Close()
            }
        ]
    }
}
