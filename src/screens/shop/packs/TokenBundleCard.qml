import QtQuick
import QtQuick.Layouts
import Wrenfall

// A bundle of a pack's tokens: how many, what it saves, and its price. The VIP one may be locked.
Card {
    id: root

    required property TokenBundle context
    property bool locked: false

    signal unlockRequested

    padding: Theme.gap

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Label {
            objectName: "name"
            Layout.fillWidth: true
            keyOrText: root.context.BundleLocaKey
            centered: true
            shrinks: true
        }

        IconLabel {
            objectName: "amount"
            Layout.alignment: Qt.AlignHCenter
            sprite: root.context.Items.Count > 0 ? (root.context.Items.ContextAt(0) as ItemEntryContext).Icon : "Sprites/Blueprint"
            text: Loca.format("BoosterPackTokensFormat", root.context.Amount)
        }

        Chip {
            objectName: "discount"
            Layout.alignment: Qt.AlignHCenter
            visible: root.context.Discount > 0
            color: Theme.gold
            text: Loca.format("BoosterPackDiscountFormat", root.context.Discount)
        }

        Spacer {}

        PurchaseButton {
            Layout.fillWidth: true
            visible: !root.locked
            compact: true
            context: root.context
        }

        GameButton {
            objectName: "unlock"
            Layout.fillWidth: true
            visible: root.locked
            compact: true
            kind: GameButton.Quiet
            icon: "Sprites/VipPoints"
            phrase: "BoosterPackVipLocked"
            onClicked: root.unlockRequested()
        }
    }
}
