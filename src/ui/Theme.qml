pragma Singleton
import QtQuick

// Every colour, font and measure of the game. No layout spells one out.
QtObject {
    readonly property color ink: "#3e2723"
    readonly property color inkSoft: "#6b5a4c"
    readonly property color card: "#fff6e5"
    readonly property color inset: "#f0e2c8"
    readonly property color hairline: "#e0d0b4"
    readonly property color hud: "#8d4b4e"
    readonly property color board: "#81d4fa"

    readonly property string headingFont: "Vollkorn"
    readonly property string textFont: "Inter"
}
