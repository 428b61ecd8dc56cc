pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// The game's name over a row of goods that hop along while it loads.
Card {
    id: root

    // A phrase key; empty once there is nothing left to load.
    property string step
    // Grows by a dot while loading takes long; shown as one to three dots that start over, as an ellipsis is read.
    property string dots
    readonly property string shownDots: ".".repeat((dots.length + 2) % 3 + 1)
    readonly property var goods: ["Wood", "Club", "Bow", "Boots", "CopperIngots", "CopperAxe"]
    // The index of the good that is highest in the air.
    readonly property real wave: -1 + 8 * hopping.progress

    width: 420
    padding: Theme.gapLarge
    radius: Theme.radiusLarge
    color: Theme.card
    borderWidth: 2
    borderColor: Theme.ink

    // On the beats: a start that waits long on a server is a game at rest.
    BeatLoop {
        id: hopping

        running: root.visible
        settles: false
        seconds: 1.5
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Heading {
            Layout.fillWidth: true
            Layout.topMargin: -Theme.padding
            Layout.bottomMargin: -Theme.gap
            phrase: "LoadingTitle"
            size: 46
            color: Theme.hud
            centered: true
        }

        Label {
            Layout.fillWidth: true
            phrase: "LoadingTagline"
            color: Theme.inkSoft
            centered: true
            shrinks: true
        }

        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gapLarge
            Layout.bottomMargin: Theme.gap
            spacing: Theme.padding

            ArrayRepeater {
                model: root.goods

                Medallion {
                    id: good

                    required property string modelData
                    required property int index

                    sprite: "Items/BaseProducts/" + modelData
                    size: 44
                    outlined: true
                    transform: Translate { y: -8 * Math.max(0, 1 - Math.pow(root.wave - good.index, 2)) }
                }
            }
        }

        // All three dots keep their place, and those still to come are faint, so that no moment reads as a typo.
        Row {
            objectName: "loadingStep"
            Layout.alignment: Qt.AlignHCenter

            readonly property string text: root.step !== "" ? Loca.phrase(root.step) + root.shownDots
                                                            : Loca.phrase("LoadingReady")

            Label {
                text: root.step !== "" ? Loca.phrase(root.step) : Loca.phrase("LoadingReady")
            }

            ArrayRepeater {
                model: root.step !== "" ? 3 : 0

                Label {
                    required property int index

                    text: "."
                    opacity: index < root.shownDots.length ? 1 : 0.25
                }
            }
        }
    }
}
