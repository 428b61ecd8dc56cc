#include "screens/workshop/board/BoardGrid.h"
#include "screens/workshop/board/camera/BoardCamera.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace wrenfall {
namespace {

constexpr double DIAMETER = 65;

QRectF Around(QPointF place) { return {place - QPointF(DIAMETER, DIAMETER) / 2, QSizeF(DIAMETER, DIAMETER)}; }

struct CrowdCase {
    const char* Name;
    QSizeF Viewport;
    /// How far in from the right the band along the top is covered.
    double TopWidth;
    /// Whether a row of units reaches into what the offers leave of that band.
    bool IsTopBandUsed;
};

// A crowded view: the side panel on the left, the shop's items down the right and the offers in the corner take much
// of it, and a few units fill the rest. Screen points count upward: the top band lies below the viewport's height.
TEST(BoardGrid, NewUnitsFillWhatNothingCoversThenGoBeyondTheViewButNeverUnderACover)
{
    const QMarginsF covered{335, 80, 80, 0};
    const CrowdCase cases[] = {
        {"small window, offers only in the corner", {800, 345}, 232, true},
        // Here the next row would run past the view's top edge anyway.
        {"large window, offers only in the corner", {1280, 585}, 232, false},
        {"small window, event goals along the top", {800, 345}, 800, false},
        {"large window, event goals along the top", {1280, 585}, 1280, false},
    };
    for (const CrowdCase& test : cases) {
        SCOPED_TRACE(test.Name);
        BoardCamera camera(test.Viewport, 1);
        camera.Restore(QStringLiteral("0;0;180"));
        camera.Reframe(test.Viewport, 1.35, covered);
        const QRectF screen({}, test.Viewport);
        const auto board = [&](const QRectF& rect) { return camera.ToBoard(rect); };
        const QRectF band(test.Viewport.width() - test.TopWidth, test.Viewport.height() - covered.top(), test.TopWidth,
                          covered.top());
        const std::array covers{
            board(QRectF(0, 0, covered.left(), test.Viewport.height())),
            board(QRectF(test.Viewport.width() - covered.right(), 0, covered.right(), test.Viewport.height())),
            board(band)};
        const QRectF view = board(screen);
        const QRectF clear = board(screen.adjusted(covered.left(), 0, -covered.right(), -covered.top()));

        std::vector<QPointF> taken;
        int shown = 0;
        int inTopBand = 0;
        for (int count = 0; count < 16; ++count) {
            const QPointF place = BoardGrid::FirstPlace(view, clear, covers, DIAMETER, taken);
            const QRectF unit = Around(place);
            shown += view.contains(unit);
            inTopBand += view.contains(unit) && unit.bottom() > clear.bottom();
            for (const QRectF& cover : covers)
                EXPECT_FALSE(cover.intersects(unit)) << "unit " << count << " at " << place.x() << ", " << place.y();
            for (const QPointF other : taken)
                EXPECT_GE(QLineF(place, other).length(), DIAMETER) << "unit " << count << " overlaps another";
            EXPECT_EQ(place, BoardGrid::Snap(BoardGrid::Clamp(place, DIAMETER)));
            taken.push_back(place);
        }
        EXPECT_GE(shown, 3);
        EXPECT_LT(shown, 16) << "the view never filled up";
        // What the offers leave of the top band is room too; the event's goals take all of it.
        EXPECT_EQ(inTopBand > 0, test.IsTopBandUsed);
    }
}

} // namespace
} // namespace wrenfall
