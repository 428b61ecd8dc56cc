import QtQuick
import QtQuick.Layouts
import Wrenfall

// Takes the place of a rewarded video, and says so.
Rectangle {
    id: root

    required property StandInAdNetwork context

    objectName: "video"
    anchors.fill: parent
    color: Theme.ink
    Accessible.role: Accessible.Dialog
    Accessible.name: title.text

    ImageRaycastTargetSetter {
        anchors.fill: parent
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: 380
        spacing: Theme.gapLarge

        Picture {
            Layout.alignment: Qt.AlignHCenter
            size: 112
            sprite: "Sprites/Video"
        }

        Heading {
            id: title
            Layout.fillWidth: true
            centered: true
            size: Theme.displaySize
            color: Theme.inkGold
            phrase: "StandInVideoTitle"
        }

        Paragraph {
            centered: true
            color: Theme.card
            phrase: "StandInVideoText"
        }

        ProgressBar {
            objectName: "progress"
            Layout.fillWidth: true
            value: root.context.Progress
            fillColor: Theme.gold
            text: Loca.format("StandInVideoCountdown", root.context.SecondsLeft)
        }
    }

    GameButton {
        objectName: "close"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: Theme.gapLarge
        kind: GameButton.Quiet
        glyph: "Close"
        phrase: "StandInVideoSkip"
        onClicked: root.context.OnClose()
    }
}
