pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Wrenfall

// Drops from the top bar, and leads to everything that has no tab.
Item {
    id: root

    required property GameViewContext context
    required property Ingame ingame

    readonly property MetaContext meta: ingame.MetaContext
    readonly property bool showsBoard: ingame.ActiveGameTab === "CoreGame" || ingame.ActiveGameTab === "EventGame"
    readonly property bool isBare: context.FTUEContext.HideEverythingButFactorySelection

    signal closeRequested

    component Entry: MultipleTargetsButton {
        id: entry

        property string phrase
        property string icon

        Layout.fillWidth: true
        implicitHeight: Theme.touch
        accessibleName: Loca.phrase(phrase)

        IconLabel {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.gap
            sprite: entry.icon
            phrase: entry.phrase
            size: Theme.subHeadingSize
            iconSize: 28
            spacing: Theme.padding
            font.family: Theme.headingFont
        }
    }

    objectName: "menu"

    BackKeyHandler { onPressed: root.closeRequested() }

    Rectangle {
        anchors.fill: parent
        color: Theme.shade
    }

    ImageRaycastTargetSetter {
        objectName: "backdrop"
        anchors.fill: parent
        onClicked: root.closeRequested()
    }

    Panel {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        // Wide enough for the longest entry in every language at its full size.
        width: 280
        padding: Theme.gap

        NumberAnimation on y { from: 32; to: 48; duration: Theme.ease; easing.type: Easing.OutCubic }

        ColumnLayout {
            anchors.fill: parent
            spacing: 2

            Entry {
                objectName: "shop"
                visible: !root.isBare
                phrase: "FrameShop"
                icon: "Sprites/Shop"
                onClicked: {
                    root.context.PopupContext.OnPremiumClicked()
                    root.closeRequested()
                }
            }

            Entry {
                objectName: "achievements"
                visible: !root.isBare
                phrase: "FrameAchievements"
                icon: "Sprites/Star"
                onClicked: {
                    if (root.showsBoard)
                        root.context.PopupContext.OnOpenAchievements()
                    else
                        root.meta.OnOpenAchievements()
                    root.closeRequested()
                }
            }

            Entry {
                objectName: "trophies"
                visible: !root.isBare
                phrase: "FrameTrophies"
                icon: "Sprites/Trophy"
                onClicked: {
                    if (root.showsBoard)
                        root.context.PopupContext.OnOpenTrophies()
                    else
                        root.meta.OnTrophiesClicked()
                    root.closeRequested()
                }
            }

            Entry {
                objectName: "hub"
                opacity: root.meta.KynAvailable ? 1 : 0.5
                phrase: "FrameHub"
                icon: "Sprites/Globe"
                onClicked: {
                    root.meta.OnVessaHubClicked()
                    root.closeRequested()
                }
            }

            Entry {
                objectName: "save"
                visible: !root.isBare
                phrase: "FrameSave"
                icon: "Sprites/Cloud"
                onClicked: {
                    root.meta.OnSaveClicked()
                    root.closeRequested()
                }
            }

            Entry {
                objectName: "options"
                phrase: "FrameOptions"
                icon: "Sprites/Cog"
                onClicked: {
                    root.meta.OnOptionsClicked()
                    root.closeRequested()
                }
            }

            Divider {}

            Caption {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                centered: true
                text: Loca.format("FrameVersion", root.context.Version)
            }
        }
    }
}
