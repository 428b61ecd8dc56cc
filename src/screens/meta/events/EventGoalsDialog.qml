pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The goals of the event and what each medal earns; or the medals that an event left behind, ready to be claimed.
PopupFrame {
    id: root

    required property EventGoalsContext context
    required property PopupContext popups

    objectName: "eventGoals"
    title: Loca.phrase(context.RewardReadyToClaim ? "EventClaimTitle" : "EventGoalsTitle")
    icon: "Sprites/Trophy"
    note: Loca.phraseOrText(context.EventName)
    preferredWidth: 520
    closesOnBack: true
    onCloseRequested: popups.OnCloseAllPopups()

    component Reward: RowLayout {
        id: reward

        required property int gems
        required property int tokens
        required property string tokenIcon
        property bool highlighted: false

        spacing: Theme.gapSmall

        IconLabel {
            objectName: "gems"
            visible: reward.gems > 0
            sprite: "Premium"
            text: Loca.grouped(reward.gems)
            color: reward.highlighted ? Theme.gain : Theme.ink
        }

        IconLabel {
            objectName: "tokens"
            visible: reward.tokens > 0 && reward.tokenIcon !== ""
            sprite: reward.tokenIcon
            text: Loca.grouped(reward.tokens)
            color: reward.highlighted ? Theme.gain : Theme.ink
        }
    }

    component Goal: Card {
        id: goal

        required property EventRewardsContext reward
        required property string tier
        required property string goalText

        objectName: tier
        Layout.fillWidth: true
        Layout.preferredHeight: 64
        selected: root.context.RewardReadyToClaim && reward.GoalUnlocked

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Medallion {
                size: 44
                outlined: true
                sprite: goal.reward.MedalTokenIcon
                greyed: root.context.RewardReadyToClaim && !goal.reward.GoalUnlocked
            }

            ColumnLayout {
                Layout.fillWidth: true
                // Takes what the rewards leave, rather than the width of its unwrapped text.
                Layout.preferredWidth: 1
                spacing: 0

                SectionLabel {
                    // Its own width would stay that of the text it first had.
                    Layout.fillWidth: true
                    phrase: "Event" + goal.tier + "Goal"
                }

                RichLabel {
                    Layout.fillWidth: true
                    // Its first measure is taken before it knows its width.
                    Layout.maximumHeight: 34
                    markup: goal.goalText !== "" ? Loca.format("EventGoalBuild", goal.goalText) : ""
                }
            }

            Reward {
                gems: goal.reward.PremiumCount
                tokens: goal.reward.TokenCount
                tokenIcon: goal.reward.TokenIcon
                highlighted: !goal.reward.IsVIP
            }

            Chip {
                objectName: "vip"
                phrase: "EventRewardVIP"
                color: goal.reward.IsVIP ? Theme.purple : Theme.track
                textColor: goal.reward.IsVIP ? Theme.inkLight : Theme.inkSoft
            }

            Reward {
                gems: goal.reward.PremiumCountVIP
                tokens: goal.reward.TokenCountVIP
                tokenIcon: goal.reward.TokenIcon
                highlighted: goal.reward.IsVIP
            }
        }
    }

    Paragraph {
        visible: root.context.RewardReadyToClaim
        text: Loca.format("EventClaimText", Loca.phraseOrText(root.context.EventName))
    }

    Goal {
        reward: root.context.GoldReward
        tier: "Gold"
        goalText: root.context.RewardReadyToClaim ? "" : root.context.GoldGoal
    }

    Goal {
        reward: root.context.SilverReward
        tier: "Silver"
        goalText: root.context.RewardReadyToClaim ? "" : root.context.SilverGoal
    }

    Goal {
        reward: root.context.BronzeReward
        tier: "Bronze"
        goalText: root.context.RewardReadyToClaim ? "" : root.context.BronzeGoal
    }

    Paragraph {
        visible: root.context.RewardReadyToClaim && !root.context.BronzeReward.GoalUnlocked
        color: Theme.inkSoft
        text: Loca.phrase("EventNoMedals")
    }

    RowLayout {
        Layout.fillWidth: true

        LinkButton {
            objectName: "rules"
            visible: !root.context.RewardReadyToClaim && root.context.TooltipText !== ""
            phrase: "EventRules"
            onClicked: root.context.OnToggleHelpText()
        }

        Spacer {}

        LinkButton {
            objectName: "vipInfo"
            visible: !root.context.UnlockedVIP
            phrase: "EventRewardVIPInfo"
            onClicked: root.context.GoldReward.OnVIPInfo()
        }
    }

    RichLabel {
        objectName: "rulesText"
        Layout.fillWidth: true
        visible: root.context.ShowHelpText && !root.context.RewardReadyToClaim
        markup: root.context.TooltipText
        color: Theme.inkSoft
    }

    buttons: [
        PopupButton {
            objectName: "claim"
            visible: root.context.RewardReadyToClaim
            phrase: "EventClaim"
            onClicked: root.context.OnClaimReward()
        }
    ]
}
