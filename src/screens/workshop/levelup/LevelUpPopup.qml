pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// What a level-up brings, the reward that the wren rolls for it, and the ways to start again. A guest takes the lore.
PopupFrame {
    id: root

    required property MoveAlongContext context
    required property Ingame ingame
    required property PopupContext popups

    readonly property bool isGuest: ingame.IsGuestUser
    readonly property bool isRolled: !context.ShowResetSummary || isGuest
    readonly property bool offersRoll: context.ShowRewardPanel && context.ShowResetSummary && !isGuest
    readonly property bool warnsEmpty: offersRoll && context.ShowEmptyRollWarning
    // A level-up that brings nothing is said to be one before its button is tapped, as one short of a level is: a
    // guest levels up without a roll and is told on every panel, a player on the roll's panel until it asks.
    readonly property bool gainsNothing: context.BringsNothing && (isGuest || offersRoll)
    readonly property bool levelRises: context.LevelAfterReset > context.Level
    // Short of the next level, the points are banked toward it and the workshop still starts again: said before the
    // roll, and asked once on it.
    readonly property bool warnsNoLevel: context.BringsNoLevel && !context.BringsNothing
                                         && (offersRoll || isGuest && context.ShowRewardPanel)
    readonly property int keptPoints: context.Points + Math.max(context.PointsOnReset, 0)
    // Once the slot has settled on a roll, the reroll's offer below the scale comes into view whole.
    readonly property bool rollSettled: isRolled && !isGuest && context.RewardCount > 0 && !spin.Spinning
    // The reroll's bracket lies wholly in the rolled reward's segment.
    readonly property bool rerollBringsTheSame: context.CurrentRewardEntry !== null
                                                && context.CurrentRewardEntry.Chance > 0.999
    // Opened by itself, it came up under a pointer that was busy with the board: for a moment it takes no tap, so
    // that one meant for the board does not roll, aim the frame, close or put it off unseen.
    readonly property bool openedByItself: popups.LevelUpOpenedByItself
    property real settle
    readonly property bool settling: openedByItself && settle < 1
    // What the row of buttons below does at each place. It changes without a tap there when the level comes within
    // reach while the question stands (the roll comes back where "Not now" spanned) and when a roll's answer puts
    // "Take" where the roll was; and once taken, the popup shrinks to the ways to start again, whose buttons come to
    // lie where "Take" was. For a moment then it takes no tap, so that one meant for the button that was there neither
    // rolls, takes a reward unseen nor starts the level-up. The question itself is laid out so that a second tap is
    // safe.
    readonly property string row: !offersRoll ? (context.ShowRewardPanel && isRolled ? "take" : "")
                                              : warnsEmpty ? "asked" : context.BringsNoLevel ? "asks" : "rolls"
    // The last row with buttons since the popup opened: on its way from one to the next it may show none.
    property string pastRow
    property real rowSettle: 1

    NumberAnimation on settle {
        running: root.openedByItself && root.visible
        from: 0
        to: 1
        duration: 800
    }

    NumberAnimation {
        id: rowSettling
        target: root
        property: "rowSettle"
        from: 0
        to: 1
        duration: 500
    }

    onRowChanged: {
        if (visible && pastRow !== "" && pastRow !== row && (row === "rolls" || row === "take" || pastRow === "take"))
            rowSettling.restart()
        if (row !== "")
            pastRow = row
    }
    onVisibleChanged: pastRow = visible ? row : ""
    Component.onCompleted: pastRow = visible ? row : ""

    component Gain: Card {
        id: gain

        property string icon
        property string title
        property string caption

        Layout.fillWidth: true
        Layout.preferredWidth: 1

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Picture {
                sprite: gain.icon
                size: 32
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                // A long name of what is won takes a second line rather than losing its end.
                Figure {
                    objectName: "amount"
                    Layout.fillWidth: true
                    text: gain.title
                    wraps: true
                }

                Caption {
                    Layout.fillWidth: true
                    text: gain.caption
                    wraps: true
                }
            }
        }
    }

    objectName: "levelUpScreen"
    onRollSettledChanged: {
        if (rollSettled)
            bringIntoView(rerollOffer)
    }
    onWarnsEmptyChanged: {
        if (warnsEmpty)
            bringIntoView(emptyWarning)
    }
    title: Loca.phrase("LevelUpTitle")
    icon: "Lore"
    note: Loca.format("LevelUpLevelFormat", context.Level)
    preferredWidth: 660
    holdsTaps: settling || rowSettle < 1
    closable: context.ShowResetSummary && !context.ShowResetPanel || isGuest
    // Come up by itself under a busy pointer, it goes only by its own buttons, the close button or the back key.
    closesOnBackdrop: closable && !openedByItself
    // Over the map, the close button and the back key step back to the map first; "Not now" goes back to the board.
    onCloseRequested: popups.OnCloseNextLevelReachedPopup()

    actions: IconButton {
        objectName: "help"
        glyph: "Question"
        accessibleName: Loca.phrase("LevelUpHelp")
        tooltip: accessibleName
        onClicked: {
            root.context.OnToggleHelpText()
            // The text opens at the top of the column, which may be scrolled away.
            if (root.context.ShowHelpText)
                root.bringIntoView(helpText)
        }
    }

    // Why it is here without a tap.
    Card {
        objectName: "openedByItself"
        Layout.fillWidth: true
        visible: root.openedByItself && root.offersRoll
        color: Theme.paleGreen

        Label {
            anchors.fill: parent
            phrase: "LevelUpOpenedByItself"
            wraps: true
        }
    }

    Paragraph {
        id: helpText
        objectName: "helpText"
        visible: root.context.ShowHelpText
        phrase: "LevelUpHelpText"
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Gain {
            objectName: "pointsGain"
            icon: "Sprites/Star"
            title: Loca.format("LevelUpPointsGain", Loca.grouped(Math.max(root.context.PointsOnReset, 0)))
            caption: root.context.PointsFromMissions >= 0
                     ? Loca.format("LevelUpPointsSources", Loca.grouped(root.context.PointsFromMoney),
                                   Loca.grouped(root.context.PointsFromMissions))
                     : Loca.phrase("LevelUpPointsFromMoney")
        }

        // The lore comes with every level-up, whatever is rolled; once rolled, the reward says what comes on top.
        Gain {
            objectName: "loreGain"
            visible: root.isGuest || root.context.ShowResetSummary
            icon: "Lore"
            title: Loca.format("LevelUpLoreGain", Loca.grouped(Math.max(root.context.LoreOnReset, 0)))
            caption: Loca.format(root.isGuest ? "LevelUpLoreRate" : "LevelUpLoreAlways",
                                 Loca.grouped(root.context.CraftingLoreConversionRate))
        }

        Gain {
            objectName: "nextLevel"
            icon: "Sprites/Upgrade"
            title: root.context.LevelAfterReset > root.context.Level
                   ? Loca.format("LevelUpNextLevel", root.context.LevelAfterReset)
                   : Loca.format("LevelUpStaysLevel", root.context.Level)
            caption: root.levelRises ? Loca.format("LevelUpIncome", Loca.multiplier(root.context.IncomeAfterReset))
                   : root.context.PointsToNextLevel > 0
                     ? Loca.format("LevelUpPointsToNext", Loca.grouped(root.context.PointsToNextLevel),
                                   Loca.grouped(root.context.Level + 1))
                     : Loca.phrase("LevelUpIncomeStays")
        }
    }

    // What more money would bring, and where the points came from: once rolled, the level-up is under way and the
    // room goes to the reward and its scale.
    Caption {
        objectName: "moneyInfo"
        Layout.fillWidth: true
        visible: !root.isRolled || root.isGuest
        text: root.context.MoneyLevelInfo
        wraps: true
        color: root.context.FirstLevelAndNeedsMoreMoney ? Theme.loss : Theme.inkSoft
    }

    // The mark that the money has passed, which is not what it holds now, written out in full while it is short
    // enough to read. Below $100 it has passed nothing worth saying.
    Caption {
        objectName: "progressInfo"
        // Beyond twelve digits the game's short form, as a mantissa of millions would read worse.
        readonly property string mark: Loca.money(Math.pow(10, root.context.OrderOfMagnitude), 0, false,
                                                  root.context.OrderOfMagnitude < 12 ? 4 : 2)

        Layout.fillWidth: true
        visible: root.context.OrderOfMagnitude >= 2 && (!root.isRolled || root.isGuest)
        text: root.context.LastUnlockedProduct !== ""
              ? Loca.format("LevelUpProgressFormat", mark, Loca.phrase(root.context.LastUnlockedProduct))
              : Loca.format("LevelUpMagnitudeFormat", mark)
        wraps: true
    }

    // Before the roll, what it sets going: once rolled, the level-up cannot be put off.
    Inset {
        objectName: "rollWarning"
        Layout.fillWidth: true
        visible: root.offersRoll

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gapSmall

            Label {
                Layout.fillWidth: true
                phrase: "LevelUpRollWarning"
                wraps: true
            }

            Caption {
                objectName: "keeps"
                Layout.fillWidth: true
                phrase: "LevelUpKeeps"
                wraps: true
            }
        }
    }

    // Short of the next level: what is kept, and what the next level still needs. The question on the roll takes
    // its place.
    Card {
        objectName: "noLevel"
        Layout.fillWidth: true
        visible: root.warnsNoLevel && !root.warnsEmpty
        color: Theme.paleRed

        Label {
            objectName: "text"
            anchors.fill: parent
            text: Loca.format("LevelUpNoLevelNotice", Loca.grouped(root.context.Level), Loca.grouped(root.keptPoints),
                              Loca.grouped(root.context.PointsToNextLevel), Loca.grouped(root.context.Level + 1))
            wraps: true
        }
    }

    // A level-up that brings no new level still empties the workshop: the player says so before it is rolled, and
    // one that would gain nothing is said to be one before the button, to a guest and to a player alike.
    // The roll that the question asks for sits here, away from the buttons below: "Not now" keeps its place there and
    // takes the roll's, so that a tap meant for either of them rolls nothing.
    Card {
        id: emptyWarning

        objectName: "emptyWarning"
        Layout.fillWidth: true
        visible: root.warnsEmpty || root.gainsNothing
        color: Theme.paleRed

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Label {
                objectName: "text"
                Layout.fillWidth: true
                text: !root.warnsEmpty ? Loca.format("LevelUpEmptyNotice", root.context.Level)
                    : root.context.BringsNothing ? Loca.format("LevelUpEmptyWarning", root.context.Level)
                    : Loca.format("LevelUpNoLevelWarning", Loca.grouped(root.context.Level),
                                  Loca.grouped(root.context.PointsToNextLevel))
                color: Theme.loss
                wraps: true
            }

            GameButton {
                objectName: "rollAnyway"
                Layout.alignment: Qt.AlignRight
                visible: root.warnsEmpty
                kind: GameButton.Danger
                phrase: "LevelUpRollAnyway"
                accessibleName: text
                onClicked: root.context.OnConfirmEmptyRoll()
            }
        }
    }

    // The reward
    SubHeading {
        Layout.fillWidth: true
        visible: root.context.ShowRewardPanel
        phrase: root.context.RewardHeaderText
    }

    // Once rolled, the reward comes first, the scale below it shows where it came from, and the reroll's offer below
    // that reads the bracket that it names.
    Inset {
        objectName: "rolled"
        Layout.fillWidth: true
        visible: root.context.ShowRewardPanel && root.isRolled

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.padding

                ResetRewardAnimation {
                    id: spin
                    rewardCount: root.context.RewardCount
                    rewards: root.context.Rewards
                    currentRewardEntry: root.context.CurrentRewardEntry
                    showAnimations: root.context.ShowAnimations
                }

                Item {
                    implicitWidth: 52
                    implicitHeight: 52
                    clip: true

                    Picture {
                        objectName: "rewardIcon"
                        size: 52
                        sprite: spin.Spinning ? spin.Icon : root.context.CurrentRewardIcon
                        transform: Scale {
                            origin.x: 26
                            xScale: spin.Spinning ? spin.SlotScaleX : 1
                        }
                    }

                    // A gleam that sweeps across the slot as the last flip settles.
                    Box {
                        objectName: "glow"
                        visible: spin.Spinning && Math.abs(spin.GlowX) < 30
                        width: 12
                        height: parent.height * 1.5
                        x: parent.width / 2 + spin.GlowX - width / 2
                        y: -parent.height / 4
                        rotation: 20
                        radius: width / 2
                        color: Theme.card
                        opacity: 0.6
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Figure {
                        objectName: "rewardAmount"
                        Layout.fillWidth: true
                        large: true
                        // The slot flips through the other rewards' pictures; a number read then would be a reward
                        // that is not won, so the amount waits for the slot to settle.
                        opacity: spin.Spinning ? 0 : 1
                        text: root.context.CurrentRewardText
                    }

                    // A reward other than lore comes on top of the level-up's lore.
                    Caption {
                        readonly property RewardEntry entry: root.context.CurrentRewardEntry

                        objectName: "rewardName"
                        Layout.fillWidth: true
                        visible: !spin.Spinning
                        wraps: true
                        text: !entry ? ""
                            : entry.Icon === "Lore" || root.isGuest ? entry.TooltipText
                            : Loca.format("LevelUpRewardOnTop", entry.TooltipText,
                                          Loca.grouped(Math.max(root.context.LoreOnReset, 0)))
                    }
                }
            }
        }
    }

    RewardScale {
        objectName: "scale"
        Layout.fillWidth: true
        visible: root.context.ShowRewardPanel && !root.isGuest
        context: root.context
    }

    // What a reroll costs, against what it gives up, and the odds of the bracket just above.
    RowLayout {
        id: rerollOffer
        objectName: "rerollOffer"
        Layout.fillWidth: true
        visible: root.context.ShowRewardPanel && root.isRolled && !root.isGuest
        // It keeps its room while the slot turns, so that the popup does not grow under the pointer when it settles.
        opacity: spin.Spinning ? 0 : 1
        spacing: Theme.padding

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Caption {
                objectName: "rerollText"
                Layout.fillWidth: true
                // At the top of the scale a reroll can only bring the same reward again.
                text: (root.rerollBringsTheSame ? Loca.phrase("LevelUpRerollSame") + " " : "")
                      + Loca.format("LevelUpRerollCost", Loca.grouped(root.context.RerollReset.FinalPrice))
                wraps: true
            }

            Flow {
                objectName: "rerollOdds"
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                PooledRepeater {
                    model: root.context.Rewards

                    Chip {
                        required property RewardEntry context

                        objectName: "odds" + context.RewardType
                        visible: context.Chance > 0
                        icon: context.Icon
                        color: Theme.card
                        text: Loca.format("LevelUpRewardOdds",
                                          context.Amount >= 0 ? Loca.count(context.Amount) : "1x",
                                          Loca.percent(context.Chance))
                    }
                }
            }
        }

        PurchaseButton {
            objectName: "reroll"
            enabled: !spin.Spinning
            // Gems for certainly the same reward buy nothing.
            reason: root.rerollBringsTheSame ? Loca.phrase("LevelUpRerollSame") : ""
            context: root.context.RerollReset
            phrase: "Reroll"
            accessibleName: text
        }
    }

    RowLayout {
        Layout.fillWidth: true
        visible: root.offersRoll
        spacing: Theme.gap

        Caption {
            objectName: "scaleHint"
            Layout.fillWidth: true
            text: Loca.phrase("LevelUpScaleHint") + " "
                  + Loca.format("LevelUpScaleLimit", Loca.grouped(Math.max(root.context.PointsOnReset, 0)),
                                Loca.grouped(root.context.OptimalMinReward))
            wraps: true
        }

        GameButton {
            objectName: "best"
            visible: root.context.CustomTarget
            compact: true
            kind: GameButton.Quiet
            phrase: "LevelUpBest"
            accessibleName: text
            onClicked: root.context.SetBestAsTarget()
        }
    }

    Caption {
        objectName: "rolledHint"
        Layout.fillWidth: true
        // A roll held over a restart shows no frame: its window is not known any more.
        visible: root.context.ShowRewardPanel && !root.context.ShowResetSummary && !root.isGuest
                 && root.context.RewardCount > 0
        phrase: "LevelUpScaleRolledHint"
        wraps: true
    }

    Paragraph {
        objectName: "guestText"
        visible: root.context.ShowRewardPanel && root.isGuest
        phrase: "LevelUpGuestText"
    }

    // The ways to start again
    SubHeading {
        Layout.fillWidth: true
        visible: root.context.ShowResetPanel
        phrase: "LevelUpOptions"
    }

    Caption {
        objectName: "optionsKeep"
        Layout.fillWidth: true
        visible: root.context.ShowResetPanel
        phrase: "LevelUpKeeps"
        wraps: true
    }

    ListRow {
        objectName: "plain"
        Layout.fillWidth: true
        visible: root.context.ShowResetPanel
        icon: "Sprites/Workshop"
        title: Loca.phrase("LevelUpPlain")
        caption: root.levelRises ? Loca.format("LevelUpPlainText", root.context.LevelAfterReset,
                                               Loca.multiplier(root.context.IncomeAfterReset))
                                 : Loca.format("LevelUpPlainStays", root.context.Level)

        GameButton {
            objectName: "levelUp"
            phrase: "LevelUpButton"
            accessibleName: text
            sound: "LevelUp"
            onClicked: root.isGuest ? root.context.ExecuteResetAsGuest(false) : root.context.ExecuteLevelupWithoutBonus()
        }
    }

    ListRow {
        objectName: "boost"
        Layout.fillWidth: true
        visible: root.context.ShowResetPanel && (root.context.OfferResetBonus || root.isGuest)
        icon: "Sprites/Bolt"
        title: Loca.phrase("ResetBonus")
        caption: Loca.phrase("LevelUpBoostText")

        VideoButton {
            objectName: "boostVideo"
            provider: root.context.StartBoost
            placement: "Level_Start"
            // Without a video ready the button waits for one, and so stands back.
            kind: root.context.VideoAvailable ? GameButton.Free : GameButton.Quiet
            accessibleName: text
        }

        PurchaseButton {
            objectName: "boostGems"
            visible: !root.isGuest
            context: root.context.StartBoost
            accessibleName: Loca.phrase("ResetBonus")
        }
    }

    ListRow {
        objectName: "skip"
        Layout.fillWidth: true
        visible: root.context.ShowResetPanel && root.context.OfferSkipReset && !root.isGuest
        icon: "Sprites/Hourglass"
        title: Loca.phrase("SkipReset")
        caption: Loca.phrase(root.levelRises ? "LevelUpSkipText" : "LevelUpSkipTextNoLevel")

        PurchaseButton {
            objectName: "skipGems"
            context: root.context.SkipReset
            accessibleName: Loca.phrase("SkipReset")
        }
    }

    buttons: [
        // With the question, "Not now" alone spans the row, over its own place and the roll's.
        PopupButton {
            objectName: "later"
            visible: root.offersRoll
            kind: GameButton.Quiet
            phrase: "LevelUpLater"
            accessibleName: text
            onClicked: root.warnsEmpty ? root.context.OnCancelEmptyRoll() : root.popups.OnPutOffLevelUp()
        },
        PopupButton {
            objectName: "roll"
            visible: root.offersRoll && !root.warnsEmpty
            phrase: "LevelUpRoll"
            accessibleName: text
            onClicked: root.context.OnRollRequested()
        },
        PopupButton {
            objectName: "take"
            visible: root.context.ShowRewardPanel && root.isRolled
            enabled: !spin.Spinning
            phrase: "LevelUpTake"
            accessibleName: text
            sound: "Reward"
            onClicked: root.context.OnTakeReward()
        }
    ]
}
