import QtQuick
import QtQuick.Layouts
import Wrenfall

// The auto-builder's switch and its next job, and the slots that keep a layout with its targets.
ScrollArea {
    id: root

    required property GameViewContext view
    required property FactoryPresetContext presets

    readonly property AutoBuildContext builder: view.AutoBuildContext
    readonly property bool hasJob: builder.NextBuild !== ""

    ColumnLayout {
        width: parent.width
        spacing: 6

        Toggle {
            objectName: "autoBuild"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.gapSmall
            phrase: "AutoBuildSwitch"
            checked: root.builder.Enabled
            onToggled: root.builder.OnEnabledChanged()
        }

        ListRow {
            objectName: "nextBuild"
            Layout.fillWidth: true
            icon: root.hasJob ? root.builder.NextBuildIcon : "Sprites/Hammer"
            greyed: !root.builder.Enabled
            title: root.hasJob ? Loca.phraseOrText(root.builder.NextBuild)
                               : Loca.phrase(root.builder.Enabled ? "AutoBuildIdle" : "AutoBuildOff")
            caption: Loca.phrase(root.hasJob ? "AutoBuildNext" : "AutoBuildIdleText")
            details: ProgressBar {
                Layout.fillWidth: true
                Layout.topMargin: Theme.gapSmall
                visible: root.hasJob
                value: root.builder.PurchaseProgress
                fillColor: Qt.tint(Theme.inkSoft, root.builder.FactoryTextColor)
            }
        }

        RowLayout {
            Layout.leftMargin: Theme.gapSmall

            SectionLabel {
                Layout.fillWidth: true
                phrase: "LayoutsTitle"
            }

            InfoIcon { text: Loca.phrase("LayoutsText") }
        }

        PresetRow { presets: root.presets; slot: 0; saved: root.presets.FirstSetupIsSaved }
        PresetRow { presets: root.presets; slot: 1; saved: root.presets.SecondSetupIsSaved; locked: root.presets.Locked }
        PresetRow { presets: root.presets; slot: 2; saved: root.presets.ThirdSetupIsSaved; locked: root.presets.Locked }
    }
}
