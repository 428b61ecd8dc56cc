import QtQuick
import QtQuick.Layouts
import Wrenfall

// The kit put together as a workshop, to judge it as a whole.
Item {
    Rectangle {
        id: hud
        width: parent.width
        height: 54
        color: Theme.hud

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            spacing: Theme.gap

            Badge { text: "7"; color: Theme.gold; size: Theme.headingSize; implicitHeight: 42 }
            ColumnLayout {
                Layout.fillWidth: false
                Label { text: "8 / 10 points"; color: Theme.card }
                ProgressBar { value: 0.8; color: Theme.hudWell; fillColor: Theme.gold; implicitWidth: 100 }
            }
            GameButton { text: "Level up" }
            Spacer {}
            HudPill { icon: "Money"; text: "$48.2E12"; caption: "+$1.9E12 / min"; implicitWidth: 190 }
            Spacer {}
            HudPill { icon: "Lore"; text: "1,204" }
            HudPill { icon: "Premium"; text: "35" }
            IconButton { glyph: "Menu"; color: Theme.card; iconSize: 28 }
        }
    }

    Rectangle {
        id: foot
        anchors.bottom: parent.bottom
        width: parent.width
        height: 50
        color: Theme.hud

        Tabs {
            anchors.centerIn: parent
            hudStyle: true
            defaultTab: "workshop"

            Tab { name: "workshop"; text: "Workshop"; icon: "Sprites/Workshop" }
            Tab { name: "blueprints"; text: "Blueprints"; icon: "Sprites/Blueprint"; count: 3 }
            Tab { name: "dynasty"; text: "Dynasty"; icon: "Sprites/Friend"; dot: true }
            Tab { name: "event"; text: "Event"; icon: "Sprites/Event"; reason: "Opens at level 5" }
        }
    }

    Panel {
        id: side
        anchors { left: parent.left; top: hud.bottom; bottom: foot.top; margins: Theme.gap }
        width: 300
        padding: Theme.gap

        ColumnLayout {
            anchors.fill: parent
            spacing: 6

            Tabs {
                defaultTab: "products"

                Tab { name: "products"; text: "Products" }
                Tab { name: "vendors"; text: "Vendors" }
                Tab { name: "bonuses"; text: "Bonuses" }
                Tab { name: "build"; text: "Build" }
            }
            ListRow {
                Layout.fillWidth: true
                icon: "Items/BaseProducts/IronIngots"; title: "Iron Ingots"; caption: "Ready to build"
                GameButton { text: "Build"; price: "$31.0E12" }
            }
            ListRow {
                Layout.fillWidth: true
                icon: "Items/BaseProducts/GoldOre"; title: "Gold Ore"; caption: "Researching · 2min 10s"
                details: ProgressBar { Layout.fillWidth: true; Layout.topMargin: 3; value: 0.64; fillColor: Theme.purple }
            }
            ListRow {
                Layout.fillWidth: true
                icon: "Items/BaseProducts/CopperKnife"; title: "Copper Knife"; caption: "Needs 12,400 research"
                GameButton { text: "Research" }
            }
            Divider {}
            ListRow {
                Layout.fillWidth: true
                greyed: true
                icon: "Items/BaseProducts/Crown"; title: "Crown"; caption: "Unlocks at level 9"
                Chip { icon: "Sprites/Lock"; text: "9" }
            }
            Spacer { vertical: true }
        }
    }

    Row {
        anchors { left: side.right; top: hud.bottom; margins: 32 }
        spacing: 24

        ArrayRepeater {
            model: ["Rawhide", "Club", "CopperOre", "CopperIngots", "BronzeShield"]

            Medallion {
                required property string modelData
                required property int index

                size: 68
                outlined: true
                color: [Theme.paleGreen, Theme.inset, Theme.palePurple][index % 3]

                ProgressRing { anchors.fill: parent; anchors.margins: Theme.outline; value: 0.2 * (index + 1); trackColor: Theme.card }
                Picture { anchors.centerIn: parent; size: 44; sprite: "Items/BaseProducts/" + modelData }
                Badge { anchors.horizontalCenter: parent.horizontalCenter; y: 56; text: 48 - 11 * index }
            }
        }
    }

    Panel {
        anchors { left: side.right; right: parent.right; bottom: foot.top; margins: Theme.gap }
        title: "Bronze Shield"
        icon: "Items/BaseProducts/BronzeShield"
        note: "Level 6 · $2.1E9 each"

        RowLayout {
            anchors.fill: parent
            spacing: Theme.padding

            ColumnLayout {
                Layout.preferredWidth: 1
                SectionLabel { text: "Construction" }
                Figure { text: "6 → 7"; large: true }
                Caption { text: "6 → 7 units per cycle" }
                Spacer { vertical: true }
                GameButton { Layout.fillWidth: true; text: "Buy 1 level"; price: "$52.7E12"; affordable: false }
            }
            Divider { vertical: true }
            ColumnLayout {
                Layout.preferredWidth: 1
                SectionLabel { text: "Production" }
                IconLabel { sprite: "Items/BaseProducts/BronzeIngots"; iconSize: 32; text: "12" }
                Spacer { vertical: true }
                ProgressBar { Layout.fillWidth: true; value: 0.62 }
                GameButton { Layout.fillWidth: true; implicitHeight: 44; text: "Speed up" }
            }
            Divider { vertical: true }
            ColumnLayout {
                Layout.preferredWidth: 1
                SectionLabel { text: "Storage" }
                Figure { text: "148"; large: true }
                Stepper { text: "1" }
                GameButton { Layout.fillWidth: true; text: "Sell all"; price: "$310.8E9" }
            }
        }
    }
}
