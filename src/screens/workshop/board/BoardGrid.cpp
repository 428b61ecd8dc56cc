#include "screens/workshop/board/BoardGrid.h"

#include "engine/Numbers.h"
#include "model/factory/FactorySaveData.h"
#include "screens/workshop/board/camera/BoardCamera.h"

#include <QLineF>

#include <algorithm>

namespace wrenfall::BoardGrid {
namespace {

// New units stand in staggered rows, so that few supply lines run through a third unit.
constexpr QSizeF SPACING{160, 100};
constexpr int FARTHEST_STEP = 10;
constexpr double CLEARANCE = 35;
/// Makes a row fill up before the next one is begun.
constexpr double ROW_WEIGHT = 2;
constexpr double OUT_OF_VIEW_COST = 10'000;
/// Beyond the disc, in board units: its shadow, the mark of a pause and the disc of a unit stacked under it, and below
/// it the level, which reaches 7.2 for a unit of diameter 65. The board's journeys check a drawn unit against it.
constexpr double OUTLINE = 8;
constexpr double BADGE_BELOW = 6;

QRectF Inset(const QRectF& area, double margin) { return area.adjusted(margin, margin, -margin, -margin); }

} // namespace

QPointF Snap(QPointF point)
{
    return QPointF(RoundHalfEven(point.x() / GRID_SIZE), RoundHalfEven(point.y() / GRID_SIZE)) * GRID_SIZE;
}

QPointF Clamp(QPointF point, double diameter)
{
    const QRectF room = Inset(BoardCamera::BOARD, diameter / 2);
    return {std::clamp(point.x(), room.left(), room.right()), std::clamp(point.y(), room.top(), room.bottom())};
}

bool IsPlaced(QPointF position) { return position.x() != NEVER_MOVED_POS && position.y() != NEVER_MOVED_POS; }

QRectF Footprint(QPointF place, double diameter)
{
    const double reach = diameter / 2 + OUTLINE;
    return QRectF(place - QPointF(reach, reach + BADGE_BELOW), QSizeF(2 * reach, 2 * reach + BADGE_BELOW));
}

QPointF FirstPlace(const QRectF& view, const QRectF& clear, std::span<const QRectF> covers, double diameter,
                   std::span<const QPointF> taken)
{
    const QPointF wanted = Snap(clear.center() + QPointF(0, clear.height() / 4));
    const auto isClear = [&](QPointF place) {
        return std::ranges::none_of(
            taken, [&](QPointF other) { return QLineF(place, other).length() < diameter + CLEARANCE; });
    };
    // A unit beyond the view is found by a pan; one under the shop's controls is not seen at all.
    const auto isCovered = [&](const QRectF& unit) {
        return std::ranges::any_of(covers, [&](const QRectF& cover) { return cover.intersects(unit); });
    };

    QPointF best = wanted;
    double lowestCost = std::numeric_limits<double>::infinity();
    bool isBestSeen = false;
    // `spare` ranks a place off the rows after every place on them.
    const auto consider = [&](QPointF offset, double spare) {
        const QPointF place = wanted + offset;
        const QRectF unit = Footprint(place, diameter);
        const bool isCoveredPlace = isCovered(unit);
        const bool isSeen = view.contains(unit) && !isCoveredPlace;
        const double cost = isSeen ? std::hypot(offset.x(), offset.y() * ROW_WEIGHT) + spare
                                   : std::hypot(offset.x(), offset.y()) + (isCoveredPlace ? 3 : 2) * OUT_OF_VIEW_COST;
        if (cost < lowestCost && Clamp(place, diameter) == place && isClear(place)) {
            lowestCost = cost;
            best = place;
            isBestSeen = isSeen;
        }
    };
    for (int row = -FARTHEST_STEP; row <= FARTHEST_STEP; ++row) {
        for (int column = FARTHEST_STEP; column >= -FARTHEST_STEP; --column)
            consider(QPointF((column + row % 2 / 2.0) * SPACING.width(), row * SPACING.height()), 0);
    }
    // The rows may all be taken where units were moved by hand, while the view still has room between them.
    if (!isBestSeen) {
        const QPointF first = Snap(view.topLeft());
        for (double y = first.y(); y <= view.bottom(); y += GRID_SIZE) {
            for (double x = first.x(); x <= view.right(); x += GRID_SIZE)
                consider(QPointF(x, y) - wanted, OUT_OF_VIEW_COST);
        }
    }
    return Clamp(best, diameter);
}

} // namespace wrenfall::BoardGrid
