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

        // Three bundles share a narrow column in the smallest window: the name takes a second line there, and the
        // amount is the token's picture beside its figure, rather than pushing the card and its button into the next.
        // The name's room is two lines at every width, so that the card is as high however its name wraps: a row of
        // cards does not follow a height that changes with the width it gives them.
        Label {
            id: name
            objectName: "name"
            Layout.fillWidth: true
            Layout.preferredHeight: 2 * Math.ceil(nameLines.lineSpacing)
            keyOrText: root.context.BundleLocaKey
            centered: true
            verticalAlignment: Text.AlignVCenter
            wraps: true
            maximumLineCount: 2

            FontMetrics {
                id: nameLines
                font: name.font
            }
        }

        // The amount and the saving shrink inside the card, in the longer words too, rather than run over its edge.
        IconLabel {
            id: amount

            readonly property string words: Loca.format("BoosterPackTokensFormat", root.context.Amount)

            objectName: "amount"
            Layout.alignment: Qt.AlignHCenter
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            Layout.preferredWidth: iconSize + spacing + Math.ceil(wordsWidth.advanceWidth)
            Layout.maximumWidth: Layout.preferredWidth
            centered: true
            sprite: root.context.Items.Count > 0 ? (root.context.Items.ContextAt(0) as ItemEntryContext).Icon : "Sprites/Blueprint"
            text: width >= Layout.maximumWidth ? words : Loca.grouped(root.context.Amount)
            Accessible.name: words

            TextMetrics {
                id: wordsWidth
                font: amount.font
                text: amount.words
            }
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
