import QtQuick
import QtQuick.Layouts
import Wrenfall

// A product on its way into the workshop: to be researched, being researched, ready, or left to the auto-builder.
PressableCard {
    id: root

    required property ResearchEntry context
    required property FTUEContext tutorial
    property bool linksBlueprint: false
    // Nothing stands on the board yet: a build that can be paid is where to start, and a hand points at it.
    property bool firstStep: false
    /// The product the scientists work on now, if any; starting another one takes them off it.
    property string activeResearch
    readonly property bool switchesResearch: activeResearch !== "" && !context.IsActiveResearch && !context.IsDeployable

    readonly property string stateText: {
        if (context.IsAutoBuild)
            return context.HasEnoughMoney ? Loca.phrase("AutoBuildBuilding")
                                          : Loca.format("AutoBuildWait", context.AutoBuildTimeRemaining)
        if (context.IsActiveResearch)
            return Loca.phrase(context.CurrentStateText) + " · " + context.ResearchTimeRemaining
        if (context.IsDeployable)
            return Loca.phrase(context.CurrentStateText)
        return Loca.format("ResearchCost", context.ResearchPercent > 0 ? context.ResearchRemaining : context.ResearchNeeded)
    }

    objectName: context.Name
    accessibleName: name.text
    padding: 6
    onClicked: {
        if (context.IsDeployable)
            context.OnSelect()
    }

    component Ingredient: IconLabel {
        id: ingredient

        property string background

        visible: sprite !== ""
        size: Theme.captionSize
        iconSize: 16
        spacing: 2
        color: Theme.inkSoft
        font.weight: Font.Medium

        Picture {
            z: -1
            x: -1
            y: -1
            sprite: ingredient.background
            size: 18
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Picture {
            sprite: root.context.ProductBackground
            size: 46

            Picture {
                anchors.centerIn: parent
                sprite: root.context.ProductIcon
                size: 34
            }

            IconButton {
                objectName: "showBlueprint"
                x: -10
                y: parent.height - 20
                implicitWidth: 28
                implicitHeight: 28
                visible: root.context.HasBlueprint && root.linksBlueprint
                icon: "Sprites/Blueprint"
                iconSize: 18
                accessibleName: Loca.phrase("ResearchShowBlueprint")
                tooltip: accessibleName
                onClicked: root.context.OnShowBlueprint()
            }
        }

        ColumnLayout {
            spacing: 1

            SubHeading {
                id: name
                objectName: "title"
                Layout.fillWidth: true
                Layout.preferredHeight: 19
                keyOrText: root.context.Name
                shrinks: true
                verticalAlignment: Text.AlignVCenter
            }

            Caption {
                objectName: "state"
                Layout.fillWidth: true
                text: root.stateText
            }

            ProgressBar {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                Layout.bottomMargin: Theme.gapSmall
                Layout.rightMargin: 2
                visible: root.context.ShowSlider
                value: root.context.SliderValue
                fillColor: root.context.IsActiveResearch ? Theme.purple : Qt.tint(Theme.inkSoft, root.context.SliderColor)
            }

            Row {
                visible: !root.context.ShowSlider
                spacing: Theme.gapSmall

                Ingredient {
                    sprite: root.context.LeftIcon
                    background: root.context.LeftBackground
                    text: root.context.LeftAmount
                }

                Ingredient {
                    sprite: root.context.RightIcon
                    background: root.context.RightBackground
                    text: root.context.RightAmount
                }

                Picture {
                    y: 3
                    visible: root.context.LeftIcon !== "" || root.context.RightIcon !== ""
                    sprite: "Glyphs/ArrowRight"
                    color: Theme.inkSoft
                    size: 10
                }

                Ingredient {
                    sprite: root.context.ProductIcon
                    background: root.context.ProductBackground
                    text: root.context.ProductAmount
                }
            }
        }

        GameButton {
            objectName: "action"
            Layout.preferredWidth: 82
            visible: !root.context.IsAutoBuild && (root.context.IsDeployable || root.context.IsVisible)
            compact: true
            implicitHeight: hasTwoLines ? 44 : Theme.touch
            phrase: root.context.IsDeployable ? "ResearchDeploy" : root.switchesResearch ? "ResearchSwitch" : "ResearchStart"
            tooltip: root.switchesResearch ? Loca.format("ResearchSwitchTip", Loca.phraseOrText(root.activeResearch)) : ""
            price: root.context.IsDeployable ? Loca.money(root.context.DeployPrice) : ""
            affordable: !root.context.IsDeployable || root.context.HasEnoughMoney
            flash: root.context.FlashNotEnoughMoney
            icon: root.context.IsDeployable ? root.context.ButtonImage : ""
            sound: !affordable ? "" : root.context.IsDeployable ? "Build" : "Tap"
            reason: root.context.IsDeployable || !root.tutorial.ResearchBlocked ? "" : Loca.phrase("ResearchLocked")
            onClicked: root.context.OnButtonClicked()

            TapHint {
                x: parent.width - 18
                y: parent.height / 2
                visible: root.firstStep && root.context.IsDeployable && root.context.HasEnoughMoney
            }
        }
    }
}
