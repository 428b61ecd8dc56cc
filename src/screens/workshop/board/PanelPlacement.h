#pragma once

#include <QRectF>

/// Where the selected unit's panel stands. All in layout units from the bottom left corner of the board's view, y up.
namespace wrenfall::PanelPlacement {

inline constexpr double SIDE_PANEL_WIDTH = 335;
inline constexpr double WIDE_PANEL_WIDTH = 592;
inline constexpr double SMALL_PANEL_WIDTH = 465;

constexpr bool IsSmallDisplay(double width) { return width - SIDE_PANEL_WIDTH < WIDE_PANEL_WIDTH; }

} // namespace wrenfall::PanelPlacement
