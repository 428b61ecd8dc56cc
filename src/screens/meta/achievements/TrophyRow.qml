pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// One event of the trophy room: a medal per tier that grows with the runs, and the token won with it.
Card {
    id: root

    required property TrophiesEntry context

    objectName: context.EventName

    component Tier: RowLayout {
        id: tier

        required property string medalIcon
        required property int amount
        required property bool won
        required property string eventIcon
        required property string name
        // A tier not won yet shows the one empty medal; its tint says which tier it stands for.
        required property color tierColor

        objectName: name
        spacing: Theme.gapSmall

        Item {
            implicitWidth: 48
            implicitHeight: 48

            Picture {
                anchors.fill: parent
                sprite: tier.medalIcon
                opacity: tier.won ? 1 : 0.75

                Binding on tint {
                    when: !tier.won
                    value: tier.tierColor
                }
            }

            Picture {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 22
                height: 22
                visible: tier.won
                sprite: tier.won ? tier.eventIcon : ""
            }
        }

        Figure {
            objectName: "amount"
            Layout.preferredWidth: 28
            text: Loca.format("TrophiesRuns", tier.amount)
            color: tier.won ? Theme.ink : Theme.inkFaint
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        SubHeading {
            Layout.fillWidth: true
            text: Loca.phraseOrText(root.context.EventName)
            shrinks: true
        }

        Tier {
            name: "bronze"
            tierColor: Theme.bronze
            medalIcon: root.context.BronzeMedalIcon
            amount: root.context.BronzeMedalsAmount
            won: root.context.BronzeEventIconSet
            eventIcon: root.context.BronzeEventIcon
        }

        Tier {
            name: "silver"
            tierColor: Theme.silver
            medalIcon: root.context.SilverMedalIcon
            amount: root.context.SilverMedalsAmount
            won: root.context.SilverEventIconSet
            eventIcon: root.context.SilverEventIcon
        }

        Tier {
            name: "golden"
            tierColor: Theme.gold
            medalIcon: root.context.GoldenMedalIcon
            amount: root.context.GoldenMedalsAmount
            won: root.context.GoldenEventIconSet
            eventIcon: root.context.GoldenEventIcon
        }
    }
}
