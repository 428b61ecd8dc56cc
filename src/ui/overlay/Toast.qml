import QtQuick
import QtQuick.Layouts
import Wrenfall

// A message that slides in under the HUD while `shown` holds. It takes no input.
Surface {
    id: root

    property bool shown: false
    property string icon
    property string title
    property string text

    x: ((parent?.width ?? 0) - width) / 2
    y: 48 + 16 * opacity
    width: Math.min(implicitWidth, 440)
    padding: Theme.padding
    radius: Theme.radiusLarge
    color: Theme.ink
    borderWidth: Theme.outline
    borderColor: Theme.inkSoft
    opacity: shown ? 1 : 0
    visible: opacity > 0
    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    Behavior on opacity { NumberAnimation { duration: Theme.ease } }

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Picture {
            visible: root.icon !== ""
            sprite: root.icon
            size: root.title !== "" ? 36 : 24
        }

        ColumnLayout {
            spacing: 0

            SubHeading {
                Layout.fillWidth: true
                visible: text !== ""
                text: root.title
                color: Theme.inkGold
            }

            Paragraph {
                text: root.text
                color: Theme.card
            }
        }
    }
}
