pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Wrenfall

// What an expedition still needs, at a glance. It stands at its parent, and the pointer makes way for it.
Item {
    id: root

    required property ExpeditionUnitContext context

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.BlankCursor
    }

    Tooltip {
        pinned: true

        RowLayout {
            objectName: "neededProducts"
            spacing: Theme.gap

            PooledRepeater {
                model: root.context.Needs

                ColumnLayout {
                    id: need

                    required property NeedEntry context

                    spacing: Theme.gapSmall

                    Picture {
                        Layout.alignment: Qt.AlignHCenter
                        sprite: need.context.ProductIcon || "Sprites/Questionmark"
                        greyed: need.context.IsNotProduced
                    }

                    ProgressBar {
                        Layout.preferredWidth: Theme.touch
                        value: need.context.CurrentAmount / need.context.NeededAmount
                    }
                }
            }
        }
    }
}
