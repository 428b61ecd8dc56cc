#include "screens/workshop/board/BoardGrid.h"
#include "screens/workshop/board/camera/BoardCamera.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

namespace wrenfall {
namespace {

constexpr double DIAMETER = 65;

struct CrowdCase {
    const char* Name;
    QSizeF Viewport;
    /// How far in from the right the band along the top is covered.
    double TopWidth;
    /// How high the tutorial's words reach over the foot of the view.
    double Bottom;
    /// Whether units reach into what the offers leave of that band; unasked where the view fills up first.
    std::optional<bool> IsTopBandUsed;
};

// A crowded view: the side panel on the left, the shop's items down the right, the offers in the corner and the
// tutorial's words along the foot take much of it, and a few units fill the rest. Screen points count upward: the top
// band lies below the viewport's height. A unit counts as seen only with its ring and its level.
TEST(BoardGrid, NewUnitsFillWhatNothingCoversThenGoBeyondTheViewButNeverUnderACover)
{
    const CrowdCase cases[] = {
        {"small window, offers only in the corner", {800, 345}, 232, 0, true},
        {"large window, offers only in the corner", {1280, 585}, 232, 0, true},
        {"small window, event goals along the top", {800, 345}, 800, 0, false},
        {"large window, event goals along the top", {1280, 585}, 1280, 0, false},
        {"small window, long tutorial words", {800, 368}, 232, 40, {}},
        {"large window, long tutorial words", {1280, 608}, 232, 40, {}},
    };
    for (const CrowdCase& test : cases) {
        SCOPED_TRACE(test.Name);
        const QMarginsF covered{335, 80, 80, test.Bottom};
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
            board(band), board(QRectF(0, 0, test.Viewport.width(), covered.bottom()))};
        const QRectF view = board(screen);
        const QRectF clear = board(screen.adjusted(covered.left(), covered.bottom(), -covered.right(), -covered.top()));

        std::vector<QPointF> taken;
        int shown = 0;
        int inTopBand = 0;
        for (int count = 0; count < 16; ++count) {
            const QPointF place = BoardGrid::FirstPlace(view, clear, covers, DIAMETER, taken);
            const QRectF unit = BoardGrid::Footprint(place, DIAMETER);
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
        if (test.IsTopBandUsed) {
            EXPECT_EQ(inTopBand > 0, *test.IsTopBandUsed);
        }
    }
}

// Units that the player has put down between the rows leave the rows no room, though the view has room between them.
TEST(BoardGrid, ANewUnitFindsRoomInViewBetweenUnitsMovedByHand)
{
    const QRectF view(-400, -240, 800, 480);
    const QRectF clear = view;
    std::vector<QPointF> taken;
    // Every place of the rows within the view is blocked by a unit put down beside it, except a gap on the left.
    for (double x = -400; x <= 400; x += 80) {
        for (double y = -240; y <= 240; y += 100) {
            if (x > -300)
                taken.emplace_back(x, y + 20);
        }
    }
    const QPointF place = BoardGrid::FirstPlace(view, clear, {}, DIAMETER, taken);
    EXPECT_TRUE(view.contains(BoardGrid::Footprint(place, DIAMETER))) << place.x() << ", " << place.y();
    for (const QPointF other : taken)
        EXPECT_GE(QLineF(place, other).length(), DIAMETER + 35);
}

} // namespace
} // namespace wrenfall
