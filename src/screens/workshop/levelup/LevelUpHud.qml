import QtQuick
import QtQuick.Layouts
import Wrenfall

// The level and its points at the left of the HUD, and the button that opens the level-up.
RowLayout {
    id: root

    required property GameViewContext context

    readonly property MoveAlongContext levelUp: context.MoveAlongContext
    readonly property int gained: levelUp.Points + Math.max(levelUp.PointsOnReset, 0)
    // Once a level-up brings a level, the bar names it rather than "5 / 4": points beyond the goal still bring lore,
    // but never a second level. The last level has no next one to name.
    readonly property bool reached: !levelUp.BringsNoLevel && levelUp.Level < levelUp.MaxLevel
    // Points fall with every purchase; without a word on where they come from, spending looks punished.
    readonly property string explanation: Loca.format("LevelUpPointsTip", Loca.grouped(levelUp.Level),
                                                      Loca.grouped(levelUp.RequiredExperience))

    component Explained: Pressable {
        anchors.fill: parent
        accessibleName: reason
    }

    spacing: Theme.gap

    Box {
        objectName: "level"
        Layout.preferredWidth: 38
        Layout.preferredHeight: 38
        radius: width / 2
        color: Theme.gold
        borderWidth: Theme.outline

        Figure {
            anchors.centerIn: parent
            text: Loca.grouped(root.levelUp.Level)
            large: true
        }

        Explained {
            objectName: "levelExplained"
            reason: root.explanation
        }
    }

    ColumnLayout {
        Layout.preferredWidth: 130
        spacing: 2

        Caption {
            objectName: "points"
            Layout.fillWidth: true
            text: root.reached ? Loca.format("LevelUpPointsReachedFormat", Loca.grouped(root.gained),
                                             Loca.grouped(root.levelUp.LevelAfterReset))
                               : Loca.format("LevelUpPointsFormat", Loca.grouped(root.gained),
                                             Loca.grouped(root.levelUp.RequiredExperience))
            color: Theme.inkLight

            Explained { reason: root.explanation }
        }

        ProgressBar {
            Layout.fillWidth: true
            value: root.levelUp.RequiredExperience > 0 ? root.gained / root.levelUp.RequiredExperience : 0
            fillColor: Theme.gold
        }
    }

    // Only this button holds the tutorial back from the level-up, and the last level from another.
    GameButton {
        objectName: "levelUp"
        visible: !root.context.FTUEContext.TutorialIncomplete
        compact: true
        // Short of the next level a level-up would empty the workshop and bank its points: the button steps back and
        // says why, and still opens, for the lore.
        kind: root.levelUp.BringsNoLevel ? GameButton.Quiet : GameButton.Free
        tooltip: root.levelUp.BringsNothing ? Loca.phrase("LevelUpButtonNothingYet")
               : root.levelUp.BringsNoLevel ? Loca.format("LevelUpButtonNoLevelYet",
                                                          Loca.grouped(root.levelUp.PointsToNextLevel),
                                                          Loca.grouped(root.levelUp.Level + 1))
               : ""
        tooltipBelow: true
        phrase: "LevelUpButton"
        accessibleName: text
        reason: root.levelUp.Level >= root.levelUp.MaxLevel ? Loca.phrase("LevelUpMaxLevel") : ""
        onClicked: root.context.PopupContext.OnLevelup(false)
    }
}
