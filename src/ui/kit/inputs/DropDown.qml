pragma ComponentBehavior: Bound
import QtQuick
import Wrenfall

// Picks one of several texts from a list that opens over everything. `currentIndex` stays bound to the view model.
Pressable {
    id: root

    property var options: []
    property int currentIndex: -1
    property bool open: false

    signal chosen(int index)

    implicitWidth: 180
    implicitHeight: 36
    opacity: usable ? 1 : 0.5
    Accessible.role: Accessible.ComboBox
    onClicked: open = true
    onVisibleChanged: open = false

    Box {
        anchors.fill: parent
        color: root.down ? Theme.inset : Theme.paper
        borderWidth: Theme.outline
        borderColor: root.open ? Theme.ink : Theme.mutedLip
    }

    Label {
        anchors.verticalCenter: parent.verticalCenter
        x: Theme.padding
        width: chevron.x - x
        text: root.options[root.currentIndex] ?? ""
        shrinks: true
    }

    DependencyImageSetter {
        id: chevron
        anchors.verticalCenter: parent.verticalCenter
        x: root.width - width - Theme.padding
        size: 14
        value: root.open
        trueImage: "Glyphs/ChevronUp"
        falseImage: "Glyphs/ChevronDown"
    }

    LazyItem {
        active: root.open

        Floater {
            objectName: "options"
            anchorItem: root
            prefersBelow: true
            modal: true
            width: root.width
            height: Math.min(list.contentHeight, 6.5 * Theme.touchSmall) + 2 * Theme.gap
            onDismissed: root.open = false

            BackKeyHandler { onPressed: root.open = false }

            Panel {
                anchors.fill: parent
                padding: Theme.gap

                PooledList {
                    id: list
                    anchors.fill: parent
                    times: root.options.length
                    spacing: 0
                    rowHeight: Theme.touchSmall

                    ListViewIconsSelectionSetter {
                        id: option
                        objectName: "option" + index
                        value: root.currentIndex
                        accessibleName: root.options[index] ?? ""
                        onClicked: selection.select(index)

                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            x: Theme.gap
                            width: option.width - 2 * x
                            text: option.accessibleName
                            shrinks: true
                            font.weight: option.selected ? Font.Bold : Font.Medium
                        }
                    }
                }
            }
        }
    }

    ListViewIconsSelectionGetter {
        id: selection
        onSelected: index => {
            root.open = false
            root.chosen(index)
        }
    }
}
