import QtQuick
import QtQuick.Layouts
import Wrenfall

PopupFrame {
    id: root

    required property LoadingContext context

    objectName: "errorScreen"
    title: Loca.phrase("LoadingErrorTitle")
    icon: "Sprites/Hammer"
    preferredWidth: 440
    closable: false

    RowLayout {
        spacing: Theme.padding

        Paragraph { phrase: root.context.IsRetrying ? "LoadingErrorRetrying" : "LoadingErrorText" }
        Spinner { visible: root.context.IsRetrying }
    }

    Inset {
        Layout.fillWidth: true

        ColumnLayout {
            anchors.fill: parent

            Paragraph {
                objectName: "errorMessage"
                text: root.context.ErrorMessage
                size: Theme.captionSize
                color: Theme.inkSoft
            }
        }
    }

    buttons: [
        PopupButton {
            objectName: "support"
            kind: GameButton.Quiet
            glyph: root.context.FaqEnabled ? "Question" : "Mail"
            phrase: root.context.FaqEnabled ? "LoadingErrorFaq" : "LoadingErrorSupport"
            onClicked: root.context.OnContactSupport()
        },
        PopupButton {
            objectName: "quit"
            phrase: "LoadingErrorQuit"
            onClicked: root.context.OnSavegameErrorClicked()
        }
    ]
}
