pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The three medals of an event side by side, each with its goal. Those not won are greyed, once medals count.
RowLayout {
    id: root

    required property EventGoalsContext goals
    // -1 while nothing is won or lost yet.
    property int medalsWon: -1

    spacing: Theme.gapLarge

    component Medal: ColumnLayout {
        id: medal

        required property EventRewardsContext reward
        required property string tier

        objectName: tier
        spacing: Theme.gapSmall

        Medallion {
            Layout.alignment: Qt.AlignHCenter
            size: 56
            outlined: true
            sprite: medal.reward.MedalTokenIcon
            greyed: root.medalsWon >= 0 && root.medalsWon < medal.reward.Medal
        }

        SectionLabel {
            Layout.alignment: Qt.AlignHCenter
            phrase: "Event" + medal.tier + "Goal"
        }

        Caption {
            Layout.preferredWidth: 120
            text: Loca.phraseOrText(medal.reward.GoalProduct)
            centered: true
            wraps: true
        }
    }

    Medal {
        reward: root.goals.BronzeReward
        tier: "Bronze"
    }

    Medal {
        reward: root.goals.SilverReward
        tier: "Silver"
    }

    Medal {
        reward: root.goals.GoldReward
        tier: "Gold"
    }
}
