import QtQuick
import QtQuick.Layouts
import Wrenfall

// What the hidden slots of a pack may hold, and how likely each is.
PopupFrame {
    id: root

    required property BoosterPackContext context

    objectName: "packOdds"
    title: Loca.phrase("BoosterPackOdds")
    icon: "Sprites/Blueprint"
    preferredWidth: 460
    closesOnBack: true
    onCloseRequested: context.CloseChancesPopup()

    Paragraph { phrase: "BoosterPackOddsText" }

    RichLabel {
        objectName: "odds"
        Layout.fillWidth: true
        visible: root.context.ChancesText !== ""
        markup: root.context.ChancesText
    }

    Caption {
        objectName: "noOdds"
        Layout.fillWidth: true
        visible: root.context.ChancesText === ""
        phrase: "BoosterPackNoOdds"
    }
}
