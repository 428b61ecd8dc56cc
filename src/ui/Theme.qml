pragma Singleton
import QtQuick

// Every colour, font and measure of the game. No layout spells one out.
QtObject {
    // Text
    readonly property color ink: "#3e2723"
    readonly property color inkSoft: "#6b5a4c"
    readonly property color inkFaint: "#9a8872"
    readonly property color inkLight: "#ffffff"
    readonly property color inkGold: "#ffe08a"
    readonly property color gain: "#2c7a34"
    readonly property color loss: "#b3261e"
    readonly property var markupColors: ({ green: gain, red: loss, "#76b600": gain })

    // Surfaces
    readonly property color paper: "#ffffff"
    readonly property color card: "#fff6e5"
    readonly property color inset: "#f0e2c8"
    readonly property color hairline: "#e0d0b4"
    readonly property color track: "#e6d8bd"
    readonly property color highlight: "#fff0c2"
    readonly property color hud: "#8d4b4e"
    readonly property color board: "#81d4fa"
    readonly property color boardDot: "#66ffffff"
    readonly property color clear: "#00ffffff"
    // These darken whatever lies under them, so they suit any workshop's colours.
    readonly property color hudWell: "#59200508"
    readonly property color shade: "#26200508"
    readonly property color backdrop: "#8c261512"
    // Pales whatever lies under it, for what is there but cannot be had yet.
    readonly property color veil: "#b3fff6e5"

    // Actions and accents
    readonly property color green: "#3f8f46"
    readonly property color greenLip: "#2c6a32"
    readonly property color gold: "#ffc93c"
    readonly property color goldLip: "#d99a14"
    readonly property color red: "#c8402f"
    readonly property color redLip: "#922a1e"
    readonly property color quiet: "#f0e2c8"
    readonly property color quietLip: "#d3bf9b"
    readonly property color muted: "#ddd0ba"
    readonly property color mutedLip: "#c2b297"
    readonly property color purple: "#a96fd0"
    readonly property color blue: "#3f8fd0"
    readonly property color teal: "#1fb59b"
    readonly property color orange: "#ef8a3c"
    readonly property color silver: "#b9c0c7"
    readonly property color bronze: "#c9834a"
    readonly property color paleGreen: "#e0ecc8"
    readonly property color palePurple: "#e3dcf5"
    readonly property color paleRed: "#fadbd2"
    readonly property color pressedIcon: "#808080"

    readonly property string headingFont: "Vollkorn"
    readonly property string textFont: "Inter"
    readonly property int captionSize: 11
    readonly property int bodySize: 13
    readonly property int figureSize: 14
    readonly property int subHeadingSize: 16
    readonly property int headingSize: 20
    readonly property int displaySize: 28

    // In layout units, of which the window always holds at least 800 x 480.
    readonly property real gapSmall: 4
    readonly property real gap: 8
    readonly property real padding: 12
    readonly property real gapLarge: 16
    readonly property real radius: 8
    readonly property real radiusLarge: 10
    readonly property real outline: 1.5
    readonly property real lip: 3
    readonly property real touch: 40
    readonly property real touchSmall: 32

    // In milliseconds.
    readonly property int quick: 90
    readonly property int ease: 160

    // The text colour that reads best on a fill.
    function inkOn(fill: color): color {
        return 0.3 * fill.r + 0.59 * fill.g + 0.11 * fill.b > 0.6 ? ink : inkLight
    }
}
