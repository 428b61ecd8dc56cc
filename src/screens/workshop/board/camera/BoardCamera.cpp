/*
 * Holds the view as a middle point and a size, and turns panning, pinching and zooming into
 * changes of the two. Resize keeps the size in its range and MoveTo keeps the point within the
 * bounds; as those bounds depend on the zoom, a change of size is followed by a move.
 */
#include "screens/workshop/board/camera/BoardCamera.h"

#include "engine/Text.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace wrenfall {
namespace {

/// In margin units: a little more than the side panel.
constexpr double LEFT_MARGIN = 3.5;

/// A board that is smaller than the view is centred.
double Between(double value, double low, double high)
{
    return low >= high ? (low + high) / 2 : std::clamp(value, low, high);
}

// At least 1, since Pinch divides by it and two fingers may share a point.
double Spread(const BoardCamera::Fingers& fingers) { return std::max(QLineF(fingers[0], fingers[1]).length(), 1.0); }

QPointF Midpoint(const BoardCamera::Fingers& fingers) { return (fingers[0] + fingers[1]) / 2; }

} // namespace

BoardCamera::BoardCamera(QSizeF viewport, double canvasScale) : viewport(viewport)
{
    // A view 1080 high at scale 1 gives (1080 - 120) / 2 = 480.
    Resize((viewport.height() - UI_WIDTH / (canvasScale * canvasScale)) / 2);
}

void BoardCamera::Reframe(QSizeF newViewport, double newTopMargin, const QMarginsF& newCovered)
{
    viewport = newViewport;
    topMargin = newTopMargin;
    covered = newCovered;
    // The place may lie outside the bounds that the new values give.
    MoveTo(position);
}

void BoardCamera::MoveTo(QPointF wanted)
{
    const double margin = UI_WIDTH * Zoom();
    const QPointF halfView = Middle() * Zoom();
    // At zoom 1 a view 1600 wide gives 2000 - 800 = 1200; with nothing covered, x then runs from
    // -1620, which includes the left margin of 420, to 1200.
    const QPointF reach = QPointF(BOARD.width(), BOARD.height()) / 2 - halfView;
    // How far the view may pass each edge: the margins for the side panel and the top, or more where more is covered.
    const QMarginsF beyond(std::max(LEFT_MARGIN * margin, covered.left() * Zoom()),
                           std::max(topMargin * margin, covered.top() * Zoom()), covered.right() * Zoom(),
                           covered.bottom() * Zoom());
    position = {Between(wanted.x(), -reach.x() - beyond.left(), reach.x() + beyond.right()),
                Between(wanted.y(), -reach.y() - beyond.bottom(), reach.y() + beyond.top())};
}

void BoardCamera::Resize(double wanted) { size = std::clamp(wanted, MIN_ZOOM, MAX_ZOOM); }

void BoardCamera::Pinch(const Fingers& from, const Fingers& to)
{
    // Read before the size changes, because ToBoard uses the zoom.
    const QPointF held = ToBoard(Midpoint(from));
    // Fingers that go from 100 to 200 apart halve the size, which zooms in.
    Resize(size * Spread(from) / Spread(to));
    Align(held, Midpoint(to));
}

void BoardCamera::ZoomStep(double step, QPointF pointer)
{
    const QPointF held = ToBoard(pointer);
    Resize(size * (1 + step * MOUSE_WHEEL_STEP));
    Align(held, pointer);
}

QString BoardCamera::ToText() const
{
    return u"%1;%2;%3"_s.arg(position.x(), 0, 'f', 2).arg(position.y(), 0, 'f', 2).arg(size, 0, 'f', 2);
}

void BoardCamera::Restore(const QString& text)
{
    const QStringList parts = text.split(u';');
    std::array<double, 3> numbers{};
    for (int index = 0; double& number : numbers) {
        bool isNumber = false;
        number = parts.value(index++).toDouble(&isNumber);
        // A missing part fails as a number too. NaN is refused because clamping would let it
        // through.
        if (!isNumber || std::isnan(number))
            return;
    }
    // The size goes first, as MoveTo takes its bounds from it.
    Resize(numbers[2]);
    MoveTo({numbers[0], numbers[1]});
}

} // namespace wrenfall
