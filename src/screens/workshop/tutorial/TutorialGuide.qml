pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The wren and its speech bubble. Sent away, it waits in the corner until it is asked again.
Item {
    id: root

    required property FTUEContext context
    required property GameViewContext view
    // Its workshop is on screen.
    property bool available: true

    readonly property string instruction: available ? context.InstructionText : ""
    // The last words follow the introduction, which then counts as skipped; so only this layout knows if they were read.
    readonly property bool isFarewell: context.CurrentStep === context.MaxSteps
    property bool farewellRead: false
    readonly property bool speaking: instruction !== "" && !(isFarewell ? farewellRead : context.SkippedTutorial)
    // How far a long instruction's bubble reaches up out of the bar, over the board.
    readonly property real overhang: speaking ? Math.max(0, speech.height + speech.anchors.bottomMargin - height) : 0

    function toggle() {
        if (isFarewell)
            farewellRead = !farewellRead
        else
            context.OnSkipTutorial()
    }

    objectName: "tutorial"
    onInstructionChanged: hop.restart()

    IconButton {
        objectName: "resume"
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        visible: root.instruction !== "" && !root.speaking
        icon: "Sprites/Logo"
        iconSize: 36
        accessibleName: Loca.phrase("TutorialResume")
        tooltip: accessibleName
        onClicked: root.toggle()
    }

    Item {
        id: speech

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.padding / 2
        width: Math.min(root.width - 2 * Theme.gap, 840)
        // A long instruction in a narrow window grows the bubble up over the board instead of losing its last line.
        height: Math.max(root.height - Theme.padding, bubble.implicitHeight)
        visible: root.speaking

        Picture {
            id: wren

            anchors.bottom: parent.bottom
            size: 56
            sprite: "Sprites/Logo"
        }

        Box {
            x: bubble.x - 5
            anchors.verticalCenter: parent.verticalCenter
            width: 14
            height: 14
            radius: 2
            rotation: 45
            color: bubble.color
        }

        Surface {
            id: bubble

            anchors.fill: parent
            anchors.leftMargin: wren.width + Theme.padding
            padding: Theme.gapSmall
            radius: Theme.radiusLarge
            color: Theme.card

            RowLayout {
                anchors.fill: parent
                spacing: Theme.gap

                RichLabel {
                    objectName: "instruction"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.gap
                    markup: root.instruction !== "" ? Loca.phrase(root.instruction) : ""
                    size: Theme.figureSize
                }

                Chip {
                    objectName: "step"
                    Layout.rightMargin: root.context.AllowSkip ? 0 : Theme.gapSmall
                    text: root.context.CurrentStep + " / " + root.context.MaxSteps
                }

                VideoButton {
                    objectName: "doubleSpeed"
                    visible: root.context.AllowDoubleSpeed
                    compact: true
                    provider: root.context.DoubleSpeedReward
                    phrase: "TutorialDoubleSpeed"
                    tooltip: Loca.phrase("TutorialDoubleSpeedText")
                }

                VideoButton {
                    objectName: "doubleClick"
                    visible: root.context.AllowDoubleClick
                    compact: true
                    provider: root.context.DoubleClickReward
                    phrase: "TutorialDoubleClick"
                    tooltip: Loca.phrase("TutorialDoubleClickText")
                }

                GameButton {
                    objectName: "skip"
                    visible: root.context.AllowSkip
                    kind: GameButton.Quiet
                    compact: true
                    phrase: root.isFarewell ? "KitOk" : "TutorialSkip"
                    // It ends the whole introduction, which a lone "Skip" beside a step's own offer did not say.
                    tooltip: root.isFarewell ? "" : Loca.phrase("TutorialSkipTip")
                    onClicked: root.toggle()
                }
            }
        }
    }

    // A new instruction must catch an eye that is on the board.
    ParallelAnimation {
        id: hop

        ColorAnimation { target: bubble; property: "color"; from: Theme.gold; to: Theme.card; duration: 900 }

        SequentialAnimation {
            loops: 2

            NumberAnimation { target: wren; property: "anchors.bottomMargin"; to: 12; duration: 140; easing.type: Easing.OutQuad }
            NumberAnimation { target: wren; property: "anchors.bottomMargin"; to: 0; duration: 140; easing.type: Easing.InQuad }
        }
    }
}
