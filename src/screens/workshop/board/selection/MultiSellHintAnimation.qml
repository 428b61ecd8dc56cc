import QtQuick
import QtQuick.Layouts
import Wrenfall

// Tells how to sell several blueprints at once. It slides up whenever their tab opens, until the player closes it.
// It is as high as its banner, which waits below its lower edge.
Item {
    id: root

    required property Ingame context

    readonly property bool wanted: context.ActiveGameTab === "MetaGame" && context.CoreGameViewContext !== null
                                   && !context.CoreGameViewContext.FTUEContext.BlueprintsBlocked
    property bool wasClosed: false
    // From 0, hidden, to 1.
    property real shown: 0

    function slideTo(end: real) {
        slide.stop()
        slide.to = end
        slide.start()
    }

    implicitWidth: 440
    implicitHeight: banner.height + Theme.gap
    visible: shown > 0
    clip: true

    function follow() {
        slide.stop()
        shown = 0
        if (wanted && !wasClosed)
            slideTo(1)
    }

    onWantedChanged: follow()
    // The tab may already be open when the banner is made.
    Component.onCompleted: follow()

    NumberAnimation {
        id: slide
        target: root
        property: "shown"
        duration: 1000
        easing.type: Easing.InOutQuint
    }

    Panel {
        id: banner
        objectName: "multiSellHint"
        y: (1 - root.shown) * root.height
        width: root.width
        padding: Theme.gapSmall
        color: Theme.highlight

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Picture {
                Layout.leftMargin: Theme.gapSmall
                sprite: "Sprites/Hand"
                size: 28
            }

            Paragraph { phrase: "MultiSellHint" }

            IconButton {
                objectName: "close"
                glyph: "Close"
                accessibleName: Loca.phrase("KitClose")
                onClicked: {
                    root.wasClosed = true
                    root.slideTo(0)
                }
            }
        }
    }
}
