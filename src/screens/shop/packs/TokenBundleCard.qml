import QtQuick
import QtQuick.Layouts
import Wrenfall

// A bundle of a pack's tokens: how many, what it saves, and its price. The VIP one may be locked.
Card {
    id: root

    required property TokenBundle context
    property bool locked: false

    signal unlockRequested

    // Narrow at the smallest window: the amount and the price need the width more than the edge does.
    padding: Theme.gapSmall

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

        // The amount and the saving shrink inside the card, in the longer words too, rather than run over its edge.
        IconLabel {
            objectName: "amount"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.maximumWidth: implicitWidth
            centered: true
            sprite: root.context.Items.Count > 0 ? (root.context.Items.ContextAt(0) as ItemEntryContext).Icon : "Sprites/Blueprint"
            text: Loca.format("BoosterPackTokensFormat", root.context.Amount)
        }

        Chip {
            objectName: "discount"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.maximumWidth: implicitWidth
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
