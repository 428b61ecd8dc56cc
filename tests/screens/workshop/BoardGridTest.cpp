#include "screens/workshop/board/BoardGrid.h"
#include "screens/workshop/board/camera/BoardCamera.h"

#include <QLineF>

#include <gtest/gtest.h>

#include <vector>

namespace wrenfall {
namespace {

constexpr double DIAMETER = 65;

QRectF Around(QPointF place) { return {place - QPointF(DIAMETER, DIAMETER) / 2, QSizeF(DIAMETER, DIAMETER)}; }

// A crowded view at either window size: the side panel on the left, the offers over the top and the shop's items down
// the right take much of it, and a few units fill the rest.
TEST(BoardGrid, NewUnitsFillTheClearPartThenGoBeyondTheViewButNeverUnderWhatCoversIt)
{
    const QMarginsF covered{335, 88, 101, 0};
    for (const QSizeF viewport : {QSizeF(800, 345), QSizeF(1280, 585)}) {
        SCOPED_TRACE(viewport.width());
        BoardCamera camera(viewport, 1);
        camera.Restore(QStringLiteral("0;0;180"));
        camera.Reframe(viewport, 1.35, covered);
        const QRectF screen({}, viewport);
        const QRectF view = camera.ToBoard(screen);
        const QRectF clear = camera.ToBoard(screen.marginsRemoved(covered));

        std::vector<QPointF> taken;
        int inClear = 0;
        for (int count = 0; count < 16; ++count) {
            const QPointF place = BoardGrid::FirstPlace(view, clear, DIAMETER, taken);
            const QRectF unit = Around(place);
            inClear += clear.contains(unit);
            const QRectF shown = unit & view;
            EXPECT_TRUE(shown.isEmpty() || clear.adjusted(-1, -1, 1, 1).contains(shown))
                << "unit " << count << " at " << place.x() << ", " << place.y() << " lies under a cover";
            for (const QPointF other : taken)
                EXPECT_GE(QLineF(place, other).length(), DIAMETER) << "unit " << count << " overlaps another";
            EXPECT_EQ(place, BoardGrid::Snap(BoardGrid::Clamp(place, DIAMETER)));
            taken.push_back(place);
        }
        EXPECT_GE(inClear, 3);
        EXPECT_LT(inClear, 16) << "the view never filled up";
    }
}

} // namespace
} // namespace wrenfall
