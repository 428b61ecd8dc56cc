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

/// What a unit there shows of itself: its disc, the ring around it and the level below it.
QRectF Footprint(QPointF place, double diameter);

/// The layout's place for a new unit: a grid point clear of `taken`, whose whole footprint lies within `view` and clear
/// of its `covers` if there is room, and as near as can be to the upper middle of `clear`, the widest part of the view
/// that nothing covers, which an open panel leaves free. Without room there, a place beyond the view's edges comes
/// before one under a cover.
QPointF FirstPlace(const QRectF& view, const QRectF& clear, std::span<const QRectF> covers, double diameter,
                   std::span<const QPointF> taken);

} // namespace wrenfall::BoardGrid
