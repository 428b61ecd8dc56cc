pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The account's VIP rank: its points on the way to the next rank, and the four ranks below.
ColumnLayout {
    id: root

    required property KynVIPContext context

    objectName: "vip"
    spacing: Theme.padding

    Card {
        Layout.fillWidth: true

        RowLayout {
            anchors.fill: parent
            spacing: Theme.padding

            Medallion {
                objectName: "reached"
                size: 64
                outlined: true
                sprite: root.context.ShowFirstIcon ? root.context.LastImage : root.context.NextImage
                greyed: !root.context.ShowFirstIcon
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                // The way to the instructions is placed by hand at the right: a layout kept its width for the words of
                // the language before a switch, and cut the new ones short.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: Math.max(rankRow.implicitHeight, instructions.implicitHeight)

                    RowLayout {
                        id: rankRow
                        anchors.left: parent.left
                        anchors.right: instructions.left
                        anchors.rightMargin: Theme.gapSmall
                        anchors.verticalCenter: parent.verticalCenter

                        Heading {
                            objectName: "rank"
                            text: root.context.Rank > 0 ? Loca.phrase("KynRank" + root.context.Rank) : Loca.phrase("KynVipNoRank")
                        }

                        IconLabel {
                            objectName: "points"
                            Layout.fillWidth: true
                            sprite: "Sprites/VipPoints"
                            text: Loca.format("KynVipPoints", Loca.grouped(root.context.CurrentPoints))
                        }
                    }

                    LinkButton {
                        id: instructions
                        objectName: "instructions"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: implicitWidth
                        phrase: "KynVipHow"
                        onClicked: root.context.OpenVipInstructions()
                    }
                }

                ProgressBar {
                    objectName: "progress"
                    Layout.fillWidth: true
                    fillColor: Theme.purple
                    value: root.context.LevelProgress
                    text: root.context.NextDisplayed
                          ? Loca.format("KynVipToNext", Loca.grouped(root.context.CurrentPoints), Loca.grouped(root.context.NextLevelPoints))
                          : Loca.phrase("KynVipTopRank")
                }

                RowLayout {
                    objectName: "thresholds"
                    Layout.fillWidth: true
                    visible: root.context.NextDisplayed

                    Caption {
                        objectName: "rankBegan"
                        Layout.fillWidth: true
                        text: Loca.grouped(root.context.LastLevelPoints)
                    }

                    Caption {
                        objectName: "nextRankBegins"
                        text: Loca.grouped(root.context.NextLevelPoints)
                    }
                }
            }

            Medallion {
                objectName: "next"
                visible: root.context.NextDisplayed && root.context.ShowFirstIcon
                size: 64
                sprite: root.context.NextImage
                greyed: true
            }
        }
    }

    RowLayout {
        objectName: "ranks"
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        PooledRepeater {
            model: root.context.Rewards

            PressableCard {
                id: rank

                required property KynRewardContext context

                objectName: "rank" + context.Rank
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                accessibleName: Loca.phrase(context.RankName)
                onClicked: context.OnOpenReward()

                ColumnLayout {
                    anchors.fill: parent
                    spacing: Theme.gapSmall

                    KynDependencyImageSetter {
                        Layout.alignment: Qt.AlignHCenter
                        size: 56
                        value: rank.context.Unlocked
                        trueImage: rank.context.Image
                        falseImage: rank.context.Image
                        greyed: !rank.context.Unlocked
                    }

                    SubHeading {
                        Layout.fillWidth: true
                        centered: true
                        phrase: rank.context.RankName
                    }

                    Caption {
                        Layout.fillWidth: true
                        centered: true
                        text: Loca.format("KynVipFrom", Loca.grouped(rank.context.RankPoints))
                    }

                    Spacer {}

                    Chip {
                        Layout.alignment: Qt.AlignHCenter
                        icon: rank.context.Unlocked ? "Sprites/Check" : "Sprites/Lock"
                        text: Loca.phrase(rank.context.Unlocked ? "KynVipUnlocked" : "KynVipLocked")
                        color: rank.context.Unlocked ? Theme.paleGreen : Theme.inset
                    }
                }
            }
        }
    }
}
