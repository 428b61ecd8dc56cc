#include "screens/workshop/board/selection/PanelPlacement.h"

#include <algorithm>

namespace wrenfall::PanelPlacement {
namespace {

// From the unit's middle to the panel's near corner, in board units.
constexpr double HORIZONTAL_OFFSET = -35;
constexpr double VERTICAL_OFFSET = 50;
/// Room around a unit for its ring and its badge, in board units.
constexpr double RING_MARGIN = 14;
/// The panel keeps this far from the edges.
constexpr QMarginsF EDGE{0, 8, 8, 8};
/// The panel goes below its unit unless that stands this far under the middle.
constexpr double BELOW_BIAS = 60;

double Fit(double value, double low, double high)
{
    return low > high ? (low + high) / 2 : std::clamp(value, low, high);
}

/// The point nearest to `point` at which a circle lies within `area`.
QPointF FitCircle(QPointF point, double radius, const QRectF& area)
{
    return {Fit(point.x(), area.left() + radius, area.right() - radius),
            Fit(point.y(), area.top() + radius, area.bottom() - radius)};
}

/// The free strip on the unit's side of the panel.
QRectF RoomForUnit(const Stage& stage, const Anchor& anchor)
{
    QRectF room = stage.FreeArea;
    if (const QRectF panel = PanelArea(stage, anchor); anchor.PanelSide == Side::Below)
        room.setTop(panel.bottom());
    else
        room.setBottom(panel.top());
    return room;
}

QPointF UpperMiddle(const QRectF& area) { return area.center() + QPointF(0, area.height() / 4); }

} // namespace

Anchor Choose(const Stage& stage, const std::optional<Unit>& unit)
{
    const QPointF middle = UpperMiddle(stage.FreeArea);
    if (!unit)
        return {middle, Side::Below};

    // A unit that is out of sight is fetched towards the middle.
    BoardCamera camera = stage.Camera;
    if (!stage.FreeArea.contains(camera.ToScreen(unit->Place)))
        camera.Pan(camera.ToScreen(unit->Place), middle);
    const QPointF point = camera.ToScreen(unit->Place);
    const bool isLow = point.y() < camera.Viewport().height() / 2 - BELOW_BIAS;
    const Anchor wanted{point, isLow ? Side::Above : Side::Below};

    // At the board's edge the camera may not get far enough.
    const QPointF revealed = Reveal(stage, wanted, *unit).ToScreen(unit->Place);
    const double radius = unit->Diameter / 2 / camera.Zoom();
    const QRectF room = RoomForUnit(stage, wanted);
    const bool isClear = std::abs(FitCircle(revealed, radius, room).y() - revealed.y()) < 1;
    return isClear ? wanted : Anchor{point, isLow ? Side::Below : Side::Above};
}

QRectF PanelArea(const Stage& stage, const Anchor& anchor)
{
    const QPointF offset = QPointF(HORIZONTAL_OFFSET, VERTICAL_OFFSET) / stage.Camera.Zoom();
    const QRectF room = stage.FreeArea - EDGE;
    const auto [width, height] = std::pair(stage.Panel.width(), stage.Panel.height());

    const bool opensRightwards = anchor.Point.x() < stage.Camera.Viewport().width() * 3 / 4;
    const double x = anchor.Point.x() + (opensRightwards ? offset.x() : -offset.x() - width);
    const double y = anchor.Point.y() + (anchor.PanelSide == Side::Above ? offset.y() : -offset.y() - height);
    const double rightmost = room.right() - width;
    return {{stage.IsTutorial ? rightmost : std::min(std::max(x, room.left()), rightmost),
             std::max(std::min(y, room.bottom() - height), room.top())},
            stage.Panel};
}

BoardCamera Reveal(const Stage& stage, const Anchor& anchor, const Unit& unit)
{
    BoardCamera camera = stage.Camera;
    const QPointF now = camera.ToScreen(unit.Place);
    const double radius = (unit.Diameter / 2 + RING_MARGIN) / camera.Zoom();
    camera.Pan(now, FitCircle(stage.FreeArea.contains(now) ? now : anchor.Point, radius, RoomForUnit(stage, anchor)));
    return camera;
}

} // namespace wrenfall::PanelPlacement
