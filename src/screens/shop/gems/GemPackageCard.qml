import QtQuick
import QtQuick.Layouts
import Wrenfall

// A package of gems: its picture, its gems, what it gives beyond the usual rate, and its store price.
Card {
    id: root

    required property GemPackageEntry context
    property bool picks: true
    property alias toasts: price.toasts

    signal refused

    padding: Theme.gap

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Chip {
            objectName: "extraBadge"
            Layout.alignment: Qt.AlignHCenter
            visible: root.context.ExtraBadge !== ""
            color: root.context.BadgeColor
            text: Loca.phraseOrText(root.context.ExtraBadge)
        }

        Picture {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 56
            Layout.preferredHeight: 56
            sprite: root.context.PackImage !== "" ? root.context.PackImage : "Sprites/Premium"
        }

        IconLabel {
            objectName: "gems"
            Layout.alignment: Qt.AlignHCenter
            sprite: "Premium"
            text: Loca.grouped(root.context.FinalRewardAmount)
        }

        // What the package holds outside the sale.
        StruckAmount {
            objectName: "usualGems"
            Layout.alignment: Qt.AlignHCenter
            visible: root.context.RewardSaleActive
            amount: root.context.RewardAmount
        }

        DealValueBadge {
            Layout.alignment: Qt.AlignHCenter
            context: root.context
        }

        Spacer {}

        StorePriceButton {
            id: price
            Layout.fillWidth: true
            compact: true
            context: root.context
            picks: root.picks
            onRefused: root.refused()
        }
    }
}
