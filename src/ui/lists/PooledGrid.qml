import QtQuick
import Wrenfall

// A scrolling grid of a collection, with as many columns as fit. Cells are square unless `rowHeight` is set.
PooledList {
    id: root

    property real minimumCellWidth: 96

    columns: Math.max(1, Math.floor(width / minimumCellWidth))
    spacing: scaler.spacing
    rowHeight: Math.max(1, scaler.cellSize)

    readonly property LayoutGridCellScaler scaler: LayoutGridCellScaler {
        width: root.width
        columnCount: root.columns
        spacingInPercent: Math.min(0.1, Theme.gap * columnCount / Math.max(1, width))
    }
}
