pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The chunky button. Green spends or earns, gold is free, quiet steps back, red destroys.
Pressable {
    id: root

    enum Kind { Spend, Free, Quiet, Danger }

    property int kind: price !== "" ? GameButton.Spend : GameButton.Free
    property string phrase
    property string text: phrase !== "" ? Loca.phrase(phrase) : ""
    property string icon
    // The name of a glyph, such as "Plus". It takes the text's colour.
    property string glyph
    property string price
    property string priceIcon
    // When false it looks spent and its price is red, but a tap still reaches the view model, which refuses it.
    property bool affordable: true
    // Raising it flashes the price and plays the sound of failure. While the price cannot be paid, a toast says so too.
    property alias flash: priceColor.flash
    // False for a flash that means something other than the price, which its owner explains.
    property bool flashTellsPrice: true
    // Shows a spinner and takes no taps.
    property bool busy: false
    property bool compact: false

    readonly property bool isMuted: !usable || !affordable
    readonly property bool hasCaption: text !== "" || icon !== "" || glyph !== ""
    readonly property bool hasTwoLines: hasCaption && price !== ""
    readonly property real sidePadding: text === "" && price === "" ? Theme.gapSmall : compact ? Theme.gap : Theme.padding
    readonly property color faceColor: isMuted ? Theme.muted : [Theme.green, Theme.gold, Theme.quiet, Theme.red][kind]
    readonly property color lipColor: isMuted ? Theme.mutedLip
                                              : [Theme.greenLip, Theme.goldLip, Theme.quietLip, Theme.redLip][kind]
    readonly property color textColor: isMuted ? Theme.inkSoft
                                               : [Theme.inkLight, Theme.ink, Theme.ink, Theme.inkLight][kind]

    implicitWidth: Math.max(caption.implicitWidth + 2 * sidePadding, priceTag.implicitWidth + 2 * sidePadding,
                            text === "" && price === "" ? implicitHeight : compact ? 56 : 88)
    implicitHeight: (compact ? Theme.touchSmall : Theme.touch) + (hasTwoLines ? (compact ? 8 : 4) : 0)
    accessibleName: text !== "" && price !== "" ? text + " " + price : text + price
    sound: affordable ? "Tap" : ""
    onFlashChanged: {
        if (flash && flashTellsPrice && !affordable && price !== "")
            Overlay.toast(Loca.format("KitCannotAffordFormat", price), priceIcon)
    }

    FailColorSetter {
        id: priceColor
        value: !root.affordable
        okColor: root.textColor
    }

    Box {
        anchors.fill: parent
        anchors.topMargin: Theme.lip
        color: root.lipColor
    }

    Box {
        y: root.down ? Theme.lip - 1 : 0
        width: root.width
        height: root.height - Theme.lip
        color: root.down ? Qt.darker(root.faceColor, 1.06)
             : root.hovered && root.usable ? Qt.tint(root.faceColor, Qt.alpha(Theme.paper, 0.12)) : root.faceColor

        Column {
            x: Theme.gapSmall
            y: (parent.height - height) / 2 + 0.5
            width: parent.width - 2 * x
            visible: !root.busy

            IconLabel {
                id: caption
                width: parent.width
                height: root.hasTwoLines ? 15 : root.height - Theme.lip - 2
                wraps: !root.hasTwoLines
                visible: root.hasCaption
                centered: true
                text: root.text
                sprite: root.glyph !== "" ? "Glyphs/" + root.glyph : root.icon
                iconColor: root.glyph !== "" ? root.textColor : Theme.clear
                iconSize: root.glyph !== "" || root.hasTwoLines ? 16 : root.compact ? 20 : 24
                spacing: root.hasTwoLines ? Theme.gapSmall : 6
                greyed: !root.usable && root.glyph === ""
                color: root.textColor
                size: root.hasTwoLines || root.compact ? Theme.bodySize - 1 : Theme.bodySize
                font.weight: root.hasTwoLines ? Font.Medium : Font.Bold
            }

            IconLabel {
                id: priceTag
                objectName: "price"
                width: parent.width
                height: 17
                visible: root.price !== ""
                centered: true
                text: root.price
                sprite: root.priceIcon
                iconSize: 17
                color: priceColor.color
            }
        }
    }

    LazyItem {
        anchors.fill: parent
        active: root.busy

        ImageRaycastTargetSetter {
            Spinner {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -Theme.lip / 2
                size: 20
                color: root.textColor
            }
        }
    }
}
