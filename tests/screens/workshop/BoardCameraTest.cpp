/*
 * Tests the limits of the camera's travel without starting a game. A camera gets a viewport and
 * the covers along its sides, is sent far beyond the board, and the place where a corner then
 * lands on the screen shows where it stopped. On the left and at the top the larger of a fixed
 * margin and the cover counts, on the right and at the foot the cover alone.
 */
#include "screens/workshop/board/camera/BoardCamera.h"
#include "screens/workshop/board/BoardGrid.h"

#include <gtest/gtest.h>

namespace wrenfall {
namespace {

/// The view between the bars at 1280 x 720 and at 800 x 480, in screen points.
constexpr QSizeF LARGE{1280, 585};
constexpr QSizeF SMALL{800, 345};
// Multiplied by UI_WIDTH, this gives the least margin at the top, which holds even where nothing
// is covered.
constexpr double SLIDER = 1.35;

struct CornerCase {
    const char* Name;
    QSizeF Viewport;
    double Size;
    // In the order left, top, right, bottom: {344, 88, 101, 0} leaves the foot free.
    QMarginsF Covered;
};

// The target lies far off the board, so the camera stops at its limit and the result is where the
// corner lands there.
QPointF PannedTo(BoardCamera& camera, QPointF far, QPointF boardCorner)
{
    camera.MoveTo(far);
    return camera.ToScreen(boardCorner);
}

// Screen points count upward: the view's top edge is at the viewport's height.
TEST(BoardCamera, EachEdgeOfTheBoardComesOutFromUnderWhatCoversThatSideOfTheView)
{
    const CornerCase cases[] = {
        {"nothing covered", LARGE, 180, {}},
        {"side buttons and offers", LARGE, 180, {344, 88, 101, 0}},
        {"zoomed in", LARGE, BoardCamera::MIN_ZOOM, {344, 88, 101, 0}},
        {"zoomed out", LARGE, 600, {344, 88, 101, 0}},
        {"small window", SMALL, 180, {344, 88, 101, 0}},
        {"more than the margins", SMALL, 180, {500, 250, 101, 40}},
    };
    for (const CornerCase& test : cases) {
        SCOPED_TRACE(test.Name);
        BoardCamera camera(test.Viewport, 1);
        // The third number is the size; it has to survive the Reframe that follows, or the cases
        // would all test the same zoom.
        camera.Restore(QStringLiteral("0;0;%1").arg(test.Size));
        camera.Reframe(test.Viewport, SLIDER, test.Covered);
        ASSERT_EQ(camera.Size(), test.Size);
        const double margin = BoardCamera::UI_WIDTH;

        const QRectF& board = BoardCamera::BOARD;
        // QRectF calls its larger y the bottom, which is the upper edge here.
        const QPointF topRight = PannedTo(camera, {1e6, 1e6}, {board.right(), board.bottom()});
        // With the side buttons on the large view this is 1280 - 101 = 1179.
        EXPECT_NEAR(topRight.x(), test.Viewport.width() - test.Covered.right(), 1e-6);
        EXPECT_NEAR(topRight.y(), test.Viewport.height() - std::max(SLIDER * margin, test.Covered.top()), 1e-6);

        const QPointF bottomLeft = PannedTo(camera, {-1e6, -1e6}, board.topLeft());
        EXPECT_NEAR(bottomLeft.x(), std::max(3.5 * margin, test.Covered.left()), 1e-6);
        EXPECT_NEAR(bottomLeft.y(), test.Covered.bottom(), 1e-6);
    }
}

TEST(BoardCamera, AUnitInTheCoveredCornerCanBeBroughtClearAndTheViewStaysWithinItsNewBounds)
{
    const QMarginsF covered{344, 88, 101, 0};
    for (const QSizeF viewport : {LARGE, SMALL}) {
        BoardCamera camera(viewport, 1);
        camera.Reframe(viewport, SLIDER, covered);
        const double diameter = 65;
        // The outermost centre that a unit of this diameter can have on the board.
        const QPointF corner = BoardGrid::Clamp({1e6, 1e6}, diameter);

        camera.MoveTo({1e6, 1e6});
        // Zoom is board units for each screen point, so the division turns the radius into screen
        // points.
        const double radius = diameter / 2 / camera.Zoom();
        const QPointF shown = camera.ToScreen(corner);
        EXPECT_LE(shown.x() + radius, viewport.width() - covered.right() + 1e-6);
        EXPECT_LE(shown.y() + radius, viewport.height() - covered.top() + 1e-6);

        // A cover that shrinks takes the view back within the bounds at once.
        camera.Reframe(viewport, SLIDER, {});
        // With the cover gone, the unit's outer edge touches the right edge of the viewport.
        EXPECT_NEAR(camera.ToScreen(corner).x(), viewport.width() - radius, 1e-6);
    }
}

} // namespace
} // namespace wrenfall
