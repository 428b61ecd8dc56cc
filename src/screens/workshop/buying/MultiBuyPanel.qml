pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// The amounts that grow out of a held `MultiBuyButton`. The button keeps the pointer, so these only show.
Card {
    id: root

    required property Item button
    // One of the button's `Positions`.
    property int position: 0
    property bool offersMax: true
    property real openness: 0
    property int hovered: MultiBuyGesture.Outside

    readonly property point origin: button.mapToItem(Overlay.layer, button.width / 2, button.height / 2)
    readonly property real reachX: (width + button.width + 5) / 2
    readonly property real reachY: (height + button.height + 5) / 2
    // Beside the button, the amounts hang down from its middle, which leaves what is above it in sight, and clear
    // the padding of the panel that holds the button.
    readonly property real reachSideways: reachX + Theme.padding
    readonly property point offset: [Qt.point(0, -reachY), Qt.point(0, reachY),
                                     Qt.point(-reachSideways, height / 2), Qt.point(reachSideways, height / 2)][position]

    // The frame around an amount counts as that amount, so that no gap lets the choice flicker.
    function targetAt(point) {
        if (!contains(point))
            return MultiBuyGesture.Outside
        const count = offersMax ? 3 : 2
        return MultiBuyGesture.Ten + Math.min(count - 1, Math.floor(point.x / width * count))
    }

    function place(centre, shift, length, room) {
        const end = Math.max(Theme.gapSmall, Math.min(centre + shift - length / 2, room - length - Theme.gapSmall))
        return (centre - length / 2) * (1 - openness) + end * openness
    }

    objectName: "amounts"
    parent: Overlay.layer
    x: place(origin.x, offset.x, width, Overlay.layer.width)
    y: place(origin.y, offset.y, height, Overlay.layer.height)
    width: implicitWidth
    height: implicitHeight
    scale: openness
    padding: 6
    radius: Theme.radiusLarge
    borderWidth: Theme.outline
    borderColor: Theme.ink

    component Amount: GameButton {
        required property bool chosen

        width: 56
        kind: chosen ? GameButton.Spend : GameButton.Free
    }

    Row {
        spacing: Theme.gapSmall

        Amount { objectName: "Ten"; text: "×10"; chosen: root.hovered === MultiBuyGesture.Ten }
        Amount { objectName: "Fifty"; text: "×50"; chosen: root.hovered === MultiBuyGesture.Fifty }

        Amount {
            objectName: "Max"
            visible: root.offersMax
            phrase: "BuyModeMax"
            chosen: root.hovered === MultiBuyGesture.Max
        }
    }
}
