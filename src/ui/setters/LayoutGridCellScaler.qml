import QtQuick

// Divides a width into columns, each a square cell and its spacing.
QtObject {
    property real width: 0
    property real padding: 0
    property int columnCount: 1
    property real spacingInPercent: 0.1

    readonly property real column: (width - 2 * padding) / Math.max(1, columnCount)
    readonly property real cellSize: column * (1 - spacingInPercent)
    readonly property real spacing: column * spacingInPercent
}
