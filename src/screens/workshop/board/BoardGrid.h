#pragma once

#include <QRectF>

#include <span>

/// Where on the board a unit may stand. Board units, y up.
namespace wrenfall::BoardGrid {

inline constexpr double GRID_SIZE = 20;

/// The nearest grid point; halfway between two, the even one.
QPointF Snap(QPointF point);
/// The nearest place at which the whole unit is on the board.
QPointF Clamp(QPointF point, double diameter);
bool IsPlaced(QPointF position);

/// The layout's place for a new unit: a grid point clear of `taken`, within `view` if there is room, and as near as
/// can be to the view's upper middle, which an open panel leaves free.
QPointF FirstPlace(const QRectF& view, double diameter, std::span<const QPointF> taken);

} // namespace wrenfall::BoardGrid
