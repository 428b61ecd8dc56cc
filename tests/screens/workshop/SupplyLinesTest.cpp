/*
 * Checks the supply lines on three levels: the pixels that LineRaster puts into an image, the
 * PictureReach that decides when a pan or zoom needs a new picture, and the layer that shows the
 * tiles in a real window. The layer tests share a fixture whose Show brings the board, the layer
 * and the window up to date in that order. Two of them judge the work done by how far DrawnTiles,
 * a running count, rises between two calls.
 */
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/board/DraggableFactory.h"
#include "screens/workshop/board/camera/DraggableBoard.h"
#include "screens/workshop/board/lines/LineRaster.h"
#include "screens/workshop/board/lines/PictureReach.h"
#include "screens/workshop/board/lines/ProductionUnitPath.h"
#include "screens/workshop/board/lines/SupplyLine.h"
#include "screens/workshop/board/lines/SupplyLinesLayer.h"
#include "shell/Ingame.h"
#include "support/PaintedArea.h"
#include "support/TestGame.h"

#include <QQuickWindow>
#include <QtMath>

#include <cmath>

#include <gtest/gtest.h>

namespace wrenfall {
namespace {

const QColor ROAD = Qt::white;
const QColor STRIPE{222, 59, 30};

QImage Clear(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

TEST(LineRaster, ATileHoldsJustWhatTheWholePictureHoldsThere)
{
    const LineRaster::Line line{{5, 10}, {60, 50}, 7, 3.5, ROAD, STRIPE};
    QImage whole = Clear({64, 64});
    LineRaster(whole).Draw(line);

    // The middle of the stripe, the road beside it, and the board beyond.
    const QPointF along = (line.End - line.Start) / QLineF(line.Start, line.End).length();
    const QPointF middle = (line.Start + line.End) / 2;
    // Steps sideways off the line by turning its unit direction a quarter round. With a stripe of
    // 3.5 inside a road of 7, the half widths are 1.75 and 3.5, so 0, 2.8 and 6 land on the
    // stripe, the road and nothing.
    const auto at = [&](double aside) {
        const QPointF point = middle + aside * QPointF(-along.y(), along.x());
        return whole.pixelColor(point.toPoint());
    };
    EXPECT_EQ(at(0), STRIPE);
    EXPECT_EQ(at(2.8), ROAD);
    EXPECT_EQ(at(6).alpha(), 0);

    // Four quarters of 32 cover the picture, and the small tile at (48, 0) is one the line misses,
    // so it must stay clear. The line's centre passes (32, 29.6), above the lower left quarter,
    // which just the width of the road reaches: Touches has to count that width.
    for (const QPoint origin : {QPoint(0, 0), QPoint(32, 0), QPoint(0, 32), QPoint(32, 32), QPoint(48, 0)}) {
        SCOPED_TRACE(testing::Message() << origin.x() << ", " << origin.y());
        const QRect part(origin, QSize(16, 16) * (origin.x() == 48 ? 1 : 2));
        QImage tile = Clear(part.size());
        if (LineRaster::Touches(line, part))
            LineRaster(tile, origin).Draw(line);
        EXPECT_EQ(tile, whole.copy(part));
    }
}

TEST(PictureReach, APanWithinTheReachKeepsItAndOneBeyondOrAFarZoomTakesItAnew)
{
    const QRectF view(0, 0, 400, 200);
    struct Case {
        const char* Name;
        QRectF Then;
        bool IsTakenAnew;
    };
    // The first view is 400 by 200 and its reach goes 100 further on each side. Shifted by 100 a
    // view still fits, by 101 it does not; grown by 120 at the left and right it sticks out. The
    // far zoom in, to 100 by 50, lies well inside and is taken anew for its size alone.
    const Case cases[] = {
        {"a small pan", view.translated(60, -40), false},
        {"to the edge", view.translated(100, 100), false},
        {"beyond the edge", view.translated(101, 0), true},
        {"zoomed out a little", view.adjusted(-50, -50, 50, 50), false},
        {"zoomed out far", view.adjusted(-120, -60, 120, 60), true},
        {"zoomed in a little", view.adjusted(50, 20, -50, -20), false},
        {"zoomed in far", view.adjusted(150, 75, -150, -75), true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        PictureReach reach;
        ASSERT_TRUE(reach.Follow(view));
        EXPECT_EQ(reach.Reach(), view.adjusted(-100, -100, 100, 100));
        EXPECT_EQ(reach.Follow(test.Then), test.IsTakenAnew);
        EXPECT_TRUE(reach.Reach().contains(test.Then));
    }
}

/// A board whose one line runs from the wood to the clubs, drawn by the layer in a window of its own.
class SupplyLinesLayerTest : public testing::Test, public TestGame {
protected:
    SupplyLinesLayerTest()
    {
        PlayAs({.Level = 5, .Factories = {{"Wood", 7}, {"Club", 2}}});
        window.resize(800, 480);
        layer.setParentItem(window.contentItem());
        layer.SetBoard(&Board());
        Show(Camera().View);
    }

    static BoardContext& Board() { return *Ingame::Instance->ActiveView().Board; }
    static const DraggableBoard& Camera() { return *DraggableBoard::Instance; }

    /// Lets the board follow its pieces, and draws the window.
    void Show(const QRectF& view)
    {
        // The update comes first, so that the layer is given the version that counts the latest
        // changes.
        Board().Update();
        layer.SetVersion(Board().LinesVersion);
        layer.SetView(view);
        window.grabWindow();
    }

    // Declared before the layer, so it is destroyed after it.
    QQuickWindow window;
    SupplyLinesLayer layer;
};

TEST_F(SupplyLinesLayerTest, APanOrADragDrawsNoTileAgainAndAChangedLineOnlyThoseThatItCrosses)
{
    SupplyLine& line = *Board().Find(u"Club"_s)->Path->Lines[0];
    ASSERT_TRUE(line.IsDrawn);
    const int tiles = layer.DrawnTiles();
    ASSERT_GT(tiles, 4);

    const QRectF view = Camera().View;
    Show(view.translated(20, -20));
    EXPECT_EQ(layer.DrawnTiles(), tiles) << "a pan within the picture only moves it";

    line.Color = QColor(Qt::blue);
    Show(view.translated(20, -20));
    const int redrawn = layer.DrawnTiles() - tiles;
    EXPECT_GE(redrawn, 1);
    EXPECT_LT(redrawn, tiles / 2);

    // A dragged end takes its line out of the picture once, and the picture stays as it is while the drag goes on.
    DraggableFactory& club = *Board().Find(u"Club"_s);
    const QPointF place = club.Place;
    club.OnPress(place);
    club.OnDrag(place + QPointF(40, 0));
    Show(view.translated(20, -20));
    ASSERT_TRUE(line.IsHeld);
    const int held = layer.DrawnTiles();
    EXPECT_GT(held, tiles + redrawn);
    club.OnDrag(place + QPointF(80, 30));
    Show(view.translated(20, -20));
    EXPECT_EQ(layer.DrawnTiles(), held);
    club.OnEndDrag();

    Show(view.translated(3 * view.width(), 0));
    EXPECT_GE(layer.DrawnTiles(), held + tiles / 2) << "a view beyond the picture has it drawn anew";
}

TEST_F(SupplyLinesLayerTest, AFrameRepaintsOnlyTheTilesOfALineThatChanged)
{
    PaintedArea painted;
    const QRectF view = Camera().View;
    Show(view);
    // Without a counted frame, the zero below could also come from a meter that measures nothing.
    ASSERT_EQ(painted.Frames(), 1) << "the renderer tells what it paints";
    EXPECT_EQ(painted.Take(), 0) << "a frame in which nothing changed paints nothing";

    const int tiles = layer.DrawnTiles();
    Board().Find(u"Club"_s)->Path->Lines[0]->Color = QColor(Qt::blue);
    Show(view);
    const int redrawn = layer.DrawnTiles() - tiles;
    ASSERT_GE(redrawn, 1);
    // Allows a pixel more each way than the tile's side. With two tiles redrawn, the painted area
    // may be at most twice this.
    const qint64 tile = qint64(SupplyLinesLayer::TILE + 1) * (SupplyLinesLayer::TILE + 1);
    const qint64 changed = painted.Take();
    EXPECT_GT(changed, 0);
    EXPECT_LE(changed, redrawn * tile) << "the tiles that the line does not cross are not painted again";
}

TEST_F(SupplyLinesLayerTest, ALayerThatLosesItsNodesShowsItsLinesAgain)
{
    const SupplyLine& line = *Board().Find(u"Club"_s)->Path->Lines[0];
    // The board's y axis points up and the item's down, hence the negated y and angle.
    const QPointF start(line.Start.value().x(), -line.Start.value().y());
    const double turn = qDegreesToRadians(-line.Angle);
    const QPointF middle = start + line.Length / 2 * QPointF(std::cos(turn), std::sin(turn));
    QQuickItem world(window.contentItem());
    // Puts the middle of the line at the centre of the 800 by 480 window, well away from its
    // edges.
    world.setPosition(QPointF(400, 240) - middle);
    layer.setParentItem(&world);
    const auto stripeShows = [&] {
        const QImage picture = window.grabWindow();
        // The layer has a position of its own within its parent, which comes off before mapping
        // from its coordinates.
        const QPoint pixel = layer.mapToScene(middle - layer.position()).toPoint();
        return picture.rect().contains(pixel) && picture.pixelColor(pixel) == line.Color.value();
    };
    ASSERT_TRUE(stripeShows());

    // Taken out of the window and put back, as when the scene's nodes are let go, the layer has no node to build on.
    layer.setParentItem(nullptr);
    // A frame has to be drawn between the two moves, or the scene would not see the layer gone.
    window.grabWindow();
    layer.setParentItem(&world);
    EXPECT_TRUE(stripeShows());
}

} // namespace
} // namespace wrenfall
