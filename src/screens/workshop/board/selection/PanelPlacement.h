#pragma once

#include "screens/workshop/board/camera/BoardCamera.h"

#include <optional>

/// Where the selected unit's panel stands, and where the camera goes so that the unit stays in sight beside it.
/// All in the camera's screen points: y is up, so a rectangle's `top()` is its lower edge.
namespace wrenfall::PanelPlacement {

inline constexpr double SIDE_PANEL_WIDTH = 335;
inline constexpr double WIDE_PANEL_WIDTH = 592;

constexpr bool IsSmallDisplay(double width) { return width - SIDE_PANEL_WIDTH < WIDE_PANEL_WIDTH; }

enum class Side { Above, Below };

struct Stage {
    BoardCamera Camera;
    QRectF FreeArea;
    QSizeF Panel;
    /// The tutorial wants the panel at the right edge.
    bool IsTutorial = false;
};

struct Unit {
    /// On the board.
    QPointF Place;
    double Diameter = 0;
};

/// What a panel is placed by. It stays the same for one selection, so that buttons never move from under a finger.
struct Anchor {
    QPointF Point;
    Side PanelSide = Side::Below;
};

/// A unit that is not on the board has no place to go by.
Anchor Choose(const Stage& stage, const std::optional<Unit>& unit);
QRectF PanelArea(const Stage& stage, const Anchor& anchor);
/// The camera after the shortest move that shows the whole unit beside the panel.
BoardCamera Reveal(const Stage& stage, const Anchor& anchor, const Unit& unit);

} // namespace wrenfall::PanelPlacement
