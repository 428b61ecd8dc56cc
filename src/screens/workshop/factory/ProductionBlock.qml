import QtQuick
import QtQuick.Layouts
import Wrenfall

// What one cycle takes and makes, how far it has got, and the button that hurries it.
ColumnLayout {
    id: root

    required property FactoryBaseContext factory

    readonly property FactoryProductionContext production: factory.ProductionContext
    readonly property bool isWaiting: production.LeftResourceMissing || production.RightResourceMissing

    spacing: 0

    // Where the heading and the state do not fit side by side, the state goes below the heading. They are placed by
    // hand: a layout left a state that showed up in a new panel where it was made, on top of the heading.
    Item {
        id: top
        Layout.fillWidth: true
        Layout.fillHeight: false
        implicitHeight: columns === 2 ? Math.max(heading.implicitHeight, state.visible ? state.implicitHeight : 0)
                                      : heading.implicitHeight + (state.visible ? state.implicitHeight : 0)

        readonly property int spacing: 5
        readonly property int columns: heading.implicitWidth + state.implicitWidth + spacing <= root.width ? 2 : 1

        SectionLabel {
            id: heading
            y: (top.height - height) / 2 * (top.columns === 2 ? 1 : 0)
            width: top.columns === 2 && state.visible ? top.width - state.width - top.spacing : top.width
            phrase: "FactoryProduction"
            shrinks: true
        }

        Caption {
            id: state
            objectName: "state"
            x: top.columns === 2 ? top.width - width : 0
            y: top.columns === 2 ? (top.height - height) / 2 : heading.height
            width: Math.min(implicitWidth, root.width)
            visible: root.factory.Level > 0 && text !== ""
            phrase: root.production.ProductionDisabled ? "FactoryPaused" : root.isWaiting ? "FactoryWaiting" : ""
            color: Theme.loss
        }
    }

    Spacer { vertical: true }

    Row {
        objectName: "inputs"
        Layout.alignment: Qt.AlignHCenter
        // A state on a line of its own would otherwise touch the rings below it.
        Layout.topMargin: top.columns === 1 && state.visible ? Theme.gap : 0
        spacing: root.factory.HideStatsOrStorage ? 0 : 6

        FactoryInput {
            objectName: "leftInput"
            visible: root.factory.LeftResource !== ""
            name: root.factory.LeftName
            icon: root.factory.LeftIcon
            background: root.factory.LeftBackground
            amount: root.production.LeftAmount
            progress: root.production.LeftProgress
            missing: root.production.LeftResourceMissing
            flash: root.production.FlashLeftResource
            showsFinger: root.production.ShowLeftSpeedupFinger
            effect: root.production.LeftSpeedupEffect
            onClicked: root.production.OnSpeedupLeft()
            onHoveredChanged: hovered ? root.production.OnEnterLeftForSpeedUp() : root.production.OnLeaveLeftForSpeedUp()
        }

        FactoryInput {
            objectName: "rightInput"
            visible: root.factory.RightResource !== ""
            name: root.factory.RightName
            icon: root.factory.RightIcon
            background: root.factory.RightBackground
            amount: root.production.RightAmount
            progress: root.production.RightProgress
            missing: root.production.RightResourceMissing
            flash: root.production.FlashRightResource
            showsFinger: root.production.ShowRightSpeedupFinger
            effect: root.production.RightSpeedupEffect
            onClicked: root.production.OnSpeedupRight()
            onHoveredChanged: hovered ? root.production.OnEnterRightForSpeedUp() : root.production.OnLeaveRightForSpeedUp()
        }

        Picture {
            y: 12
            visible: root.factory.LeftResource !== "" || root.factory.RightResource !== ""
            sprite: "Glyphs/ArrowRight"
            color: Theme.inkSoft
            size: 16
        }

        Column {
            width: 40

            Picture {
                sprite: root.factory.ProductIcon
                size: 40
            }

            Figure {
                objectName: "output"
                x: -Theme.gapSmall
                width: parent.width - 2 * x
                text: Loca.grouped(root.production.ProductAmount)
                size: Theme.bodySize - 1
                centered: true
            }
        }
    }

    Spacer { vertical: true }

    ProgressBar {
        Layout.fillWidth: true
        value: root.factory.Level > 0 ? root.production.Progress : 0
        fillColor: root.production.ProductionDisabled || root.isWaiting ? Theme.mutedLip : Theme.green
    }

    GameButton {
        objectName: "speedUp"
        Layout.fillWidth: true
        Layout.topMargin: Theme.gap
        Layout.preferredHeight: 44
        kind: GameButton.Free
        phrase: root.production.ProductionDisabled ? "FactoryResume" : "FactorySpeedUp"
        price: root.production.AdditionalAmountOnSpeedup > 0 && !root.production.ProductionDisabled
               ? "+" + Loca.grouped(root.production.AdditionalAmountOnSpeedup) : ""
        priceIcon: root.factory.ProductIcon
        tooltip: root.production.SpeedupEffect
        reason: root.factory.Level > 0 ? "" : root.production.SpeedupEffect
        onClicked: root.production.OnSpeedup()
        onHoveredChanged: hovered ? root.production.OnEnterForSpeedUp() : root.production.OnLeaveForSpeedUp()

        TapHint {
            x: parent.width - 28
            y: 16
            visible: root.production.ShowSpeedupFinger
        }
    }
}
