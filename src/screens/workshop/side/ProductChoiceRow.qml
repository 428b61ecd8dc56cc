import QtQuick
import QtQuick.Layouts
import Wrenfall

// A product, and whether research should bother with it.
Card {
    id: root

    required property ResearchEntry context

    objectName: context.Name
    padding: 2

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gapSmall
        anchors.rightMargin: Theme.gapSmall
        spacing: Theme.gap

        Picture {
            sprite: root.context.ProductIcon
            size: 28
            greyed: root.context.Minimized
        }

        Toggle {
            objectName: "enabled"
            Layout.fillWidth: true
            text: Loca.phraseOrText(root.context.Name)
            checked: !root.context.Minimized
            reason: root.context.IsNotFirstProduct ? "" : Loca.phrase("ChooseProductsFirst")
            onToggled: root.context.OnEnabledChanged()
        }
    }
}
