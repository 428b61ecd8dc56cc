pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// Where each cycle's output goes, and the way to the factory's suppliers and consumers: a strip, or stacked a column.
GridLayout {
    id: root

    required property FactoryBaseContext factory
    property bool stacked: false

    readonly property FactoryStorageContext storage: factory.StorageContext

    flow: stacked ? GridLayout.TopToBottom : GridLayout.LeftToRight
    rowSpacing: 1
    columnSpacing: Theme.padding

    component Share: IconLabel {
        Layout.fillWidth: root.stacked
        size: Theme.captionSize
        iconSize: 18
        color: Theme.inkSoft
        font.weight: Font.Medium
    }

    component Link: IconButton {
        id: link

        property string name
        property string background

        objectName: name
        implicitWidth: 28
        implicitHeight: 28
        iconSize: 20
        radius: width / 2
        accessibleName: Loca.phraseOrText(name)
        tooltip: accessibleName

        Picture {
            z: -1
            anchors.centerIn: parent
            sprite: link.background
            size: 26
        }
    }

    SectionLabel {
        Layout.fillWidth: root.stacked
        phrase: "FactoryEachCycle"
        size: root.stacked ? Theme.bodySize : Theme.captionSize
    }

    Share {
        objectName: "sold"
        sprite: "Sprites/Vendor"
        text: root.storage.SoldToMarket
    }

    Share {
        objectName: "used"
        visible: root.factory.HasConsumers
        sprite: "Sprites/Cog"
        text: root.storage.NeededAsResource
    }

    Share {
        objectName: "stored"
        sprite: "Sprites/Crate"
        text: root.storage.AddedToStorage
        color: root.storage.AddedToStorageAmount < 0 ? Theme.loss : Theme.inkSoft
    }

    // Stacked, it sits under the figures, so its explanation opens below it rather than over them.
    FlowNoteButton {
        Layout.alignment: Qt.AlignLeft
        storage: root.storage
        tooltipBelow: root.stacked
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 0
        implicitHeight: root.stacked ? 0 : 28
    }

    RowLayout {
        objectName: "suppliers"
        Layout.fillWidth: false
        Layout.fillHeight: false
        visible: root.factory.LeftName !== "" || root.factory.RightName !== ""
        spacing: 0

        Caption {
            Layout.rightMargin: Theme.gapSmall
            phrase: "FactoryMadeFrom"
        }

        Link {
            visible: name !== ""
            name: root.factory.LeftName
            icon: root.factory.LeftIcon
            background: root.factory.LeftBackground
            onClicked: root.factory.OnLeftSelected()
        }

        Link {
            visible: name !== ""
            name: root.factory.RightName
            icon: root.factory.RightIcon
            background: root.factory.RightBackground
            onClicked: root.factory.OnRightSelected()
        }
    }

    RowLayout {
        objectName: "consumers"
        Layout.fillHeight: false
        visible: root.factory.HasConsumers
        spacing: Theme.gapSmall

        Caption { phrase: "FactoryUsedIn" }

        ScrollArea {
            Layout.fillWidth: true
            Layout.preferredWidth: consumers.implicitWidth
            Layout.maximumWidth: consumers.implicitWidth
            Layout.preferredHeight: 28
            horizontal: true

            Row {
                id: consumers

                PooledRepeater {
                    model: root.factory.Products

                    Link {
                        required property ProductEntry context

                        visible: context.IsVisible
                        name: context.Name
                        icon: context.Icon
                        background: context.Background
                        onClicked: context.OnSelect()
                    }
                }
            }
        }
    }
}
