pragma ComponentBehavior: Bound

import QtQuick
import Wrenfall

// The level-up's rewards side by side on their scale, and the gold frame of 25 places that the roll lands in. A tap
// aims the frame at a reward; its edges can be dragged. Once rolled, the frame stays where the roll was drawn from and
// holds the needle, and a bracket below the scale shows where a reroll would land; its odds are the only ones told.
Item {
    id: root

    required property MoveAlongContext context

    // Of the scale, which runs from 0 to 60.
    readonly property real unit: width / 60

    implicitHeight: bars.height + 2 * handleSize
    readonly property real handleSize: 18
    readonly property bool rolled: context.CurrentReward >= 0
    // After a restart the window of the held roll is no longer known.
    readonly property bool knowsRollWindow: rolled && context.RewardCount > 0

    // The places where a line runs through the bars: the edges of the gold frame, the edge of what is out of reach
    // and the needle of a roll. A reward is named once, in one stretch between them; its other stretches are plainly
    // the same reward by their colour, and a picture in each would read as so many rewards.
    readonly property var lines: {
        const places = []
        if (!rolled || knowsRollWindow) {
            const start = rolled ? context.OldMinReward : context.MinReward
            const end = rolled ? context.OldMaxReward : context.MaxReward
            places.push(start, end)
        }
        if (context.CurrentMaxReward < 60)
            places.push(context.CurrentMaxReward)
        if (rolled)
            places.push(Math.min(context.CurrentReward, 60))
        return places
    }

    function amountOf(entry: RewardEntry): string {
        return entry.Amount >= 0 ? Loca.count(entry.Amount) : "1x"
    }

    // A reward's chance in the frame that the next roll draws from: once rolled, that is the reroll's bracket, whose
    // odds the offer below lists too. The odds of a roll already made would only stand beside them.
    function chanceOf(entry: RewardEntry): string {
        if (entry.IsLocked)
            return Loca.phrase("LevelUpLocked")
        return Loca.format("LevelUpChance", Loca.percent(entry.Chance))
    }

    // The window's edge that the pointer holds, as a place on the scale.
    function placeAt(handle: Item, position: point): real {
        return Math.max(0, Math.min(60, handle.mapToItem(root, position.x, 0).x / unit))
    }

    component Handle: Pressable {
        id: handle

        property real place

        x: place * root.unit - width / 2
        y: bars.y + bars.height - 4
        visible: !root.rolled
        width: Theme.touchSmall
        height: root.handleSize + 8
        keepsPointer: true
        sound: ""
        accessibleName: Loca.phrase("LevelUpScaleHandle")

        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            width: root.handleSize
            height: root.handleSize
            radius: width / 2
            color: Theme.gold
            borderWidth: Theme.outline
        }
    }

    Item {
        id: bars

        y: root.handleSize
        width: root.width
        height: 72

        PooledRepeater {
            model: root.context.Rewards

            Pressable {
                id: segment

                required property RewardEntry context

                objectName: "reward" + context.RewardType
                x: context.AnchorPos.x * bars.width
                width: Math.max((Math.min(context.AnchorPos.y, 1) - context.AnchorPos.x) * bars.width - 2, 2)
                height: bars.height
                accessibleName: context.TooltipText
                tooltip: Loca.format("LevelUpRewardTooltip", context.TooltipText, root.amountOf(context))
                         + " " + root.chanceOf(context)
                onClicked: context.MaximizeChance()

                Box {
                    anchors.fill: parent
                    radius: 6
                    color: segment.context.Color
                    borderWidth: segment.context === root.context.TargetReward ? Theme.outline : 0
                }
            }
        }
    }

    // Beyond the farthest place that the window can reach
    Box {
        objectName: "outOfReach"
        visible: root.context.CurrentMaxReward < 60
        x: Math.max(root.context.CurrentMaxReward, 0) * root.unit
        y: bars.y
        width: root.width - x
        height: bars.height
        radius: 6
        // Pales the rewards under it: a darker shade would read as one more reward, the next one along.
        color: Theme.veil

        // Its edge, which also shows on the darkest segment.
        Box {
            width: 2
            height: parent.height
            color: Theme.card
        }

        // Above the bars, clear of the segments' own figures.
        Caption {
            anchors.right: parent.right
            anchors.bottom: parent.top
            anchors.bottomMargin: Theme.gapSmall
            objectName: "label"
            // A narrow block after a roll: the words reach out to its left rather than losing their end.
            width: Math.min(implicitWidth, root.width)
            horizontalAlignment: Text.AlignRight
            shrinks: true
            color: Theme.inkSoft
            phrase: "LevelUpOutOfReach"
        }
    }

    // The start of the best window
    Box {
        objectName: "bestStart"
        visible: !root.rolled
        x: root.context.OptimalMinReward * root.unit - width / 2
        y: bars.y + bars.height
        width: 2
        height: Theme.gapSmall
        color: Theme.gold
    }

    // Where a reroll would land
    Item {
        objectName: "rerollWindow"
        visible: root.rolled
        x: root.context.MinReward * root.unit
        y: bars.y + bars.height + Theme.gapSmall
        width: Math.max((root.context.MaxReward - root.context.MinReward) * root.unit, 4)
        height: root.handleSize

        Box {
            width: parent.width
            height: 3
            radius: 1
            color: Theme.inkSoft
        }

        Caption {
            y: 3
            width: Math.max(parent.width, implicitWidth)
            x: Math.min(0, root.width - parent.x - width)
            color: Theme.inkSoft
            phrase: "LevelUpRerollHere"
        }
    }

    // The frame of 25 places: the one that the roll draws from, and once rolled, the one it was drawn from.
    Box {
        objectName: "window"
        visible: !root.rolled || root.knowsRollWindow
        x: (root.rolled ? root.context.OldMinReward : root.context.MinReward) * root.unit - Theme.outline
        y: bars.y - Theme.gapSmall
        width: Math.max(((root.rolled ? root.context.OldMaxReward - root.context.OldMinReward
                                      : root.context.MaxReward - root.context.MinReward)) * root.unit, 4)
               + 2 * Theme.outline
        height: bars.height + 2 * Theme.gapSmall
        radius: 8
        color: Theme.clear
        borderWidth: 3
        borderColor: Theme.gold
    }

    // The segments' drawings and figures, above the frame's edges so that no edge runs through them.
    Item {
        id: labels
        objectName: "labels"

        x: bars.x
        y: bars.y
        width: bars.width
        height: bars.height

        PooledRepeater {
            model: root.context.Rewards

            Item {
                id: label

                required property RewardEntry context
                readonly property real from: context.AnchorPos.x * 60
                readonly property real to: Math.min(context.AnchorPos.y, 1) * 60
                // The part of the segment inside the frame that the next roll draws from, which its chance comes
                // from: once rolled, that of a reroll, under the scale.
                readonly property real frameStart: root.context.MinReward
                readonly property real inFrameStart: Math.max(from, frameStart)
                readonly property real inFrameEnd: Math.min(to, frameStart + 25)
                readonly property real chanceAt: inFrameEnd > inFrameStart ? (inFrameStart + inFrameEnd) / 2
                                                                           : (from + to) / 2

                // The segment in the stretches that the lines drawn through the bars leave, so that no line runs
                // through a word.
                readonly property real reach: root.context.CurrentMaxReward
                readonly property var pieces: {
                    const cuts = [from, to].concat(root.lines).filter(place => place >= from && place <= to)
                    cuts.sort((a, b) => a - b)
                    const list = []
                    for (let i = 0; i + 1 < cuts.length; ++i)
                        if (cuts[i + 1] - cuts[i] > 0.01)
                            list.push({ start: cuts[i], end: cuts[i + 1] })
                    return list
                }
                function roomOf(piece: var): real { return piece ? (piece.end - piece.start) * root.unit - 2 : 0 }
                // The reward is named once, in its widest stretch within reach; where it has none wide enough, on
                // one side of the edge of what is out of reach.
                readonly property var widestPiece: {
                    let best = null
                    for (const piece of pieces)
                        if (piece.end <= reach + 0.01 && (!best || piece.end - piece.start > best.end - best.start))
                            best = piece
                    return best
                }
                readonly property real inFrameWidth: (inFrameEnd - inFrameStart) * root.unit - 2
                readonly property var namedPiece: roomOf(widestPiece) >= 24 ? widestPiece : null
                readonly property bool cutByReach: reach > from && reach < to
                readonly property bool namedWithinReach: (reach - from) * root.unit - 2 >= 24
                readonly property real roomStart: namedPiece ? namedPiece.start
                                                : cutByReach && !namedWithinReach ? reach : from
                readonly property real roomEnd: namedPiece ? namedPiece.end
                                              : cutByReach && namedWithinReach ? reach : to
                readonly property real nameWidth: namedPiece || cutByReach ? (roomEnd - roomStart) * root.unit - 2
                                                                             : width
                readonly property real nameCenter: (roomStart + roomEnd) / 2 * root.unit - x
                // Named under the pale cover of what is out of reach, where light letters would fade into it.
                readonly property bool namedOutOfReach: reach < 60 && roomStart >= reach - 0.01
                // The chance stands in the frame's slice of the reward when that is where the reward is named;
                // otherwise under the name, so that no figure stands alone in a bare stretch.
                readonly property bool chanceUnderName: namedPiece
                                                        ? chanceAt < namedPiece.start || chanceAt > namedPiece.end
                                                        : inFrameWidth < 24
                // The reward's name joins its amount where both fit, in every language; the tooltip always has it.
                readonly property string amountAndName: Loca.format("LevelUpRewardAmount",
                                                                    root.amountOf(context), context.TooltipText)
                objectName: "label" + context.RewardType
                x: from * root.unit
                width: Math.max((to - from) * root.unit - 2, 2)
                height: parent.height

                TextMetrics {
                    id: amountAndNameWidth
                    font: amount.font
                    text: label.amountAndName
                }

                Picture {
                    objectName: "icon"
                    x: label.nameCenter - width / 2
                    y: Theme.gapSmall
                    visible: label.nameWidth >= 14
                    size: Math.min(26, label.nameWidth - 4)
                    sprite: label.context.Icon
                    tint: label.context.IconColor
                }

                // What the reward gives; a wide segment names it too.
                Caption {
                    id: amount
                    objectName: "amount"
                    y: 32
                    x: label.nameCenter - width / 2
                    width: label.nameWidth
                    visible: label.nameWidth >= 24
                    centered: true
                    shrinks: true
                    color: label.namedOutOfReach ? Theme.ink : Theme.inkLight
                    text: amountAndNameWidth.advanceWidth <= label.nameWidth - Theme.gap ? label.amountAndName
                                                                                        : root.amountOf(label.context)
                }

                Caption {
                    objectName: "chance"
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 2
                    width: Math.min(label.width, 44)
                    x: label.chanceUnderName ? label.nameCenter - width / 2
                                             : Math.max(0, Math.min(label.width - width,
                                                                    (label.chanceAt - label.from) * root.unit - width / 2))
                    // Once rolled, the odds are the reroll's, listed with its offer.
                    visible: label.width >= 28 && !label.context.IsLocked && !root.rolled && label.context.Chance > 0
                    centered: true
                    shrinks: true
                    color: Theme.inkLight
                    text: Loca.percent(label.context.Chance)
                }
            }
        }
    }

    // Where the roll landed: a pin over the scale, clear of the figures in the bars.
    Item {
        objectName: "rolledMark"
        visible: root.rolled
        x: Math.min(root.context.CurrentReward, 60) * root.unit - width / 2
        y: bars.y - root.handleSize
        width: 14
        height: root.handleSize + 30

        Box {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 4
            height: parent.height
            radius: 2
            color: Theme.ink
        }

        Box {
            width: parent.width
            height: parent.width
            radius: width / 2
            color: Theme.ink
            borderWidth: Theme.outline
            borderColor: Theme.card
        }
    }

    Handle {
        id: windowStart
        objectName: "windowStart"
        place: root.context.UserMinReward
        onPressMoved: position => root.context.UserMinReward = root.placeAt(windowStart, position)
        onPressEnded: root.context.SetManualLeftTarget()
    }

    Handle {
        id: windowEnd
        objectName: "windowEnd"
        place: root.context.UserMaxReward
        onPressMoved: position => root.context.UserMaxReward = root.placeAt(windowEnd, position)
        onPressEnded: root.context.SetManualRightTarget()
    }
}
