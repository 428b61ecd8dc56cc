import QtQuick
import QtQuick.Layouts
import Wrenfall

// Every control in every state.
RowLayout {
    id: page

    property bool flash: false
    property bool music: true
    property real volume: 0.6
    property int amount: 3
    property int language: 0
    property string name: "Wren"
    property var log: []

    spacing: 0

    component Sheet: Panel {
        default property alias rows: column.data

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.margins: Theme.gapSmall

        content: ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: 6
        }
    }

    Sheet {
        title: "Buttons"

        GridLayout {
            Layout.fillHeight: false
            columns: 2

            PopupButton { objectName: "spend"; text: "Buy"; price: "$1,250"; onClicked: page.log.push("spend")
                          OnButtonClickedTextAnimation { text: "+1" } }
            PopupButton { objectName: "tooDear"; text: "Buy"; price: "350"; priceIcon: "Premium"; affordable: false
                          flash: page.flash; onClicked: { page.flash = true; page.flash = false } }
            PopupButton { objectName: "translated"; phrase: "KitConfirm"; holdSeconds: 0.5
                          onClicked: page.log.push("click"); onHeld: page.log.push("held") }
            PopupButton { objectName: "explained"; text: "Later"; kind: GameButton.Quiet; tooltip: "Asks again tomorrow" }
            PopupButton { text: "Delete"; glyph: "Trash"; kind: GameButton.Danger }
            PopupButton { objectName: "locked"; text: "Merge"; glyph: "Lock"; reason: "Needs <b>two</b> equal blueprints"
                          onClicked: page.log.push("locked") }
            PopupButton { text: "Watch"; icon: "Sprites/Video" }
            PopupButton { price: "120"; priceIcon: "Lore" }
            PopupButton { text: "Saving"; busy: true }
            PopupButton { text: "Forschung beschleunigen" }
        }
        RowLayout {
            GameButton { compact: true; text: "Claim" }
            GameButton { compact: true; glyph: "Edit"; kind: GameButton.Quiet }
            GameButton { compact: true; glyph: "Check"; kind: GameButton.Spend }
            IconButton { glyph: "Gear" }
            InfoIcon { objectName: "info"; text: "Vendors sell <color=green>4 more</color> units a cycle." }
        }
        LinkButton { text: "Forgot your password?" }
        RowLayout {
            Chip { text: "2d 04h"; icon: "Sprites/Clock" }
            Chip { text: "NEW"; color: Theme.gold }
            Chip { text: "-30%"; color: Theme.red }
            Badge { text: "25" }
        }
        Spacer { vertical: true }
    }

    Sheet {
        title: "Inputs"

        Toggle { objectName: "music"; Layout.fillWidth: true; text: "Music"; checked: page.music
                 onToggled: checked => page.music = checked }
        Toggle { Layout.fillWidth: true; text: "Save energy" }
        RowLayout {
            CheckBox { text: "Sure"; checked: true }
            CheckBox { text: "Ore"; round: true }
            CheckBox { text: "Off"; enabled: false }
        }
        Slider { objectName: "volume"; Layout.fillWidth: true; stepSize: 0.1; value: page.volume
                 onMoved: value => page.volume = value }
        RowLayout {
            DropDown { objectName: "language"; Layout.fillWidth: true; currentIndex: page.language
                       options: ["English", "Deutsch", "Русский", "Français"]; onChosen: index => page.language = index }
            Stepper { text: page.amount; canDecrease: page.amount > 0; onDecreased: --page.amount; onIncreased: ++page.amount }
        }
        InputField { objectName: "name"; label: "Name"; value: page.name; onEdited: text => page.name = text }
        InputField { placeholder: "E-mail address" }
        InputField { secret: true; value: "secret"; error: "At least eight characters" }
        Spacer { vertical: true }
    }

    Sheet {
        title: "Texts and pictures"

        SubHeading { text: "A name on a card" }
        Paragraph { text: "Running text wraps, and <b>tags</b> mean nothing in it." }
        RichLabel {
            Layout.fillWidth: true
            markup: "Rank 1 <sprite=\"Arrow\" index=0> <color=green><size=+4>x2.5</size></color> for <sprite name=\"Premium\">40\n"
                  + "$4<sup><size=+4>99</size></sup>, <alpha=#80>fading<alpha=#FF><br>"
                  + "Rare:<indent=70%>12.50%</indent>\nEpic:<indent=70%><color=#00000000>0</color>2.25%</indent>"
        }
        RowLayout {
            Picture { sprite: "Sprites/Crown"; size: 40 }
            Picture { sprite: "Sprites/Crown"; size: 40; greyed: true }
            Picture { sprite: "Sprites/Crown"; size: 40; tint: Theme.blue }
            Picture { sprite: "Sprites/Crown"; size: 40; color: Theme.mutedLip }
            Spinner {}
        }
        Picture { Layout.fillWidth: true; implicitHeight: 44; sprite: "Worldmap/Area1"; crops: true }
        ProgressBar { Layout.fillWidth: true; value: 0.5; text: "1,250 / 2,500" }
        ProgressBar { Layout.fillWidth: true; value: 0.01; fillColor: Theme.gold }
        Inset {
            Layout.fillWidth: true
            IconLabel { anchors.fill: parent; sprite: "Money"; text: "$12.3E6"; centered: true }
        }
        Spacer { vertical: true }
    }
}
