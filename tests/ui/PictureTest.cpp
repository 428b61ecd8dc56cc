#include "ui/pictures/Picture.h"
#include "engine/time/FrameLoop.h"
#include "support/PaintedArea.h"
#include "ui/KitStage.h"
#include "ui/flights/FlyingIcons.h"
#include "ui/pictures/Arc.h"
#include "ui/pictures/PixelItem.h"
#include "ui/pictures/RasterCache.h"
#include "ui/pictures/SpriteLoader.h"
#include "ui/pictures/WebSpriteLoader.h"
#include "ui/setters/ImageFillAmountSmoothSetter.h"

#include <QBuffer>
#include <QMetaMethod>
#include <QPainter>

#include <array>

namespace wrenfall {
namespace {

QByteArray PngOfWidth(int width)
{
    QImage image(width, 1, QImage::Format_RGB32);
    image.fill(Qt::red);
    QBuffer file;
    image.save(&file, "PNG");
    return file.data();
}

struct LateAtlas : AssetBundleLoader {
    using AssetBundleLoader::loadAtlas;
};

using Pictures = KitStage;

TEST_F(Pictures, ASpriteThatComesLateIsReported)
{
    LateAtlas atlas;
    SpriteLoader loader;
    loader.SetName(u"Late/Check"_s);
    EXPECT_TRUE(loader.Sprite().isEmpty());

    atlas.loadAtlas(u"sprites/Glyphs/"_s, u"Assets/Late/"_s);
    EXPECT_FALSE(loader.Update(0.4f));
    EXPECT_TRUE(loader.Update(0.2f));
    EXPECT_FALSE(loader.Sprite().isEmpty());
    EXPECT_FALSE(loader.Update(1));
}

// A button's plate, as the hub's offers send it: a square with a dark corner, drawn under a wide button, in a window
// at its own size and in one scaled up.
TEST_F(Pictures, APlateWithABorderCoversTheWholeItemAndKeepsItsCorners)
{
    QImage plate(48, 48, QImage::Format_ARGB32_Premultiplied);
    plate.fill(Qt::green);
    QPainter(&plate).fillRect(QRect(0, 0, 11, 11), Qt::blue);
    for (const qreal scale : {1.0, 1.35}) {
        const auto shown = [&](int border) {
            QQuickItem& stage = Show(QByteArray("Item { transformOrigin: Item.TopLeft; scale: ")
                                     + QByteArray::number(scale) + "; Picture { width: 200; height: 44 } }");
            QQuickItem* picture = stage.childItems().at(0);
            picture->setProperty("image", QVariant::fromValue(plate));
            picture->setProperty("border", border);
            return window.grabWindow();
        };
        const auto at = [&](const QImage& image, int x, int y) {
            return image.pixelColor((QPointF(x, y) * scale).toPoint());
        };

        const QImage fitted = shown(0);
        EXPECT_EQ(at(fitted, 100, 30), Qt::green) << scale;
        EXPECT_NE(at(fitted, 20, 30), Qt::green) << scale << ": a plain picture keeps its shape";

        const QImage stretched = shown(11);
        for (const QPoint middle : {QPoint(20, 30), QPoint(100, 30), QPoint(190, 30), QPoint(100, 5)})
            EXPECT_EQ(at(stretched, middle.x(), middle.y()), Qt::green)
                << scale << ": " << middle.x() << ", " << middle.y();
        EXPECT_EQ(at(stretched, 5, 5), Qt::blue) << scale;
        EXPECT_EQ(at(stretched, 9, 9), Qt::blue) << scale << ": the corner keeps its size on the screen";
        EXPECT_EQ(at(stretched, 14, 5), Qt::green) << scale << ": the corner keeps its size on the screen";
    }

    // The same plate in a room of the same pixels, once scaled up and once drawn at that size: the corners differ.
    QQuickItem& both = Show(R"(Item {
        Item { transformOrigin: Item.TopLeft; scale: 1.35; Picture { width: 200; height: 44 } }
        Picture { y: 100; width: 270; height: 59 }
    })");
    for (QQuickItem* picture : {both.childItems().at(0)->childItems().at(0), both.childItems().at(1)}) {
        picture->setProperty("image", QVariant::fromValue(plate));
        picture->setProperty("border", 11);
    }
    const QImage shared = window.grabWindow();
    EXPECT_EQ(shared.pixelColor(13, 5), Qt::blue) << "scaled up, the corner is wider";
    EXPECT_EQ(shared.pixelColor(13, 105), Qt::green) << "at its own size, the corner is as in the image";
}

TEST_F(Pictures, OnlyTheNewestWebAddressCounts)
{
    Http.On(u"old.png"_s, 200, PngOfWidth(1));
    Http.On(u"new.png"_s, 200, PngOfWidth(2));
    WebSpriteLoader loader([] {});

    loader.SetUrl(u"https://pictures.test/old.png"_s);
    loader.SetUrl(u"file:///old.png"_s);
    Pass(1);
    EXPECT_TRUE(loader.Sprite().isNull());
    EXPECT_EQ(Http.Sent().size(), 1u);

    loader.SetUrl(u"http://pictures.test/new.png"_s);
    Pass(1);
    EXPECT_EQ(loader.Sprite().width(), 2);
}

TEST_F(Pictures, ThePicturesOfClosedScreensAreLetGoBeyondTwoScreensAndDrawnAgainAlike)
{
    int draws = 0;
    const auto picture = [&](int number) {
        return RasterCache::Get(
            u"closed screen picture "_s + QString::number(number), {320, 180}, [&](QPainter& painter) {
                ++draws;
                painter.fillRect(QRect(0, 0, 320, 180), QColor::fromHsv(number * 7 % 360, 200, 200));
                painter.drawEllipse(QRect(10, 10, 100, 100));
            });
    };
    const QImage first = picture(0);
    // Screen after screen opened and closed: a hundred pictures of a sixteenth of a window each, 23 MB in all.
    for (int number = 1; number < 100; ++number)
        picture(number);
    EXPECT_EQ(draws, 100);
    EXPECT_GT(RasterCache::HeldBytes(), 0);
    EXPECT_LE(RasterCache::HeldBytes(), 8 << 20) << "about two screens of a 1280 x 720 window";

    // The screen just closed comes back without drawing; one long closed is drawn again, the same to the pixel.
    picture(99);
    EXPECT_EQ(draws, 100);
    const QImage again = picture(0);
    EXPECT_EQ(draws, 101);
    EXPECT_EQ(again, first);
}

TEST_F(Pictures, AFillThatNeverShrinksRunsFullAndStartsAgain)
{
    ImageFillAmountSmoothSetter fill;
    fill.NeverReduceFillAmount = true;
    fill.OnValueChanged(0.75);
    fill.Finish();
    fill.OnValueChanged(0.2);
    fill.OnValueChanged(-1);

    std::vector<double> amounts;
    for (int frame = 0; frame < 5; ++frame) {
        Frame(0.125f);
        amounts.push_back(fill.FillAmount());
    }
    EXPECT_THAT(amounts, testing::ElementsAre(0.875, 0, 0.125, 0.2, 0.2));
}

TEST_F(Pictures, ABarMovesItsFillInWholePixelsOnly)
{
    QQuickItem& bar = Show("ProgressBar { width: 200; value: 0.5 }");
    auto* fill = bar.findChild<QQuickItem*>(u"fill"_s);
    ASSERT_NE(fill, nullptr);
    int resized = 0;
    QObject::connect(fill, &QQuickItem::widthChanged, [&] { ++resized; });

    const std::pair<double, double> steps[] = {{0.501, 100}, {0.502, 100}, {0.504, 101}, {0.51, 102}, {2, 200}};
    for (const auto& [value, width] : steps) {
        bar.setProperty("value", value);
        EXPECT_EQ(fill->width(), width) << value;
    }
    EXPECT_EQ(resized, 3);
}

TEST_F(Pictures, AnItemTakesTheScaleOfWhatHoldsItOnceAZoomComesToRest)
{
    QQuickItem& stage = Show(R"(Item {
        Item { objectName: "near"; Item { PixelItem { objectName: "item" } } }
        Item { objectName: "far"; scale: 0.5 }
    })");
    auto* item = stage.findChild<QQuickItem*>(u"item"_s);
    auto* near = stage.findChild<QQuickItem*>(u"near"_s);
    auto* far = stage.findChild<QQuickItem*>(u"far"_s);
    const auto scaleAfter = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame)
            Frame();
        return item->property("pixelScale").toDouble();
    };
    // A new scale is drawn on the frames' beats, together with the rest of what moves.
    const auto scaleOnTheBeatAfter = [&](int frames) {
        scaleAfter(frames);
        while (!FrameLoop::Instance->IsBeat())
            Frame();
        return item->property("pixelScale").toDouble();
    };
    const qreal screen = window.effectiveDevicePixelRatio();
    EXPECT_EQ(scaleAfter(3), screen);

    // Long after it came to rest, each change of a holder's scale or place is still seen.
    near->setScale(1.2);
    EXPECT_EQ(scaleAfter(1), screen) << "a zoom still running is not followed";
    EXPECT_EQ(scaleOnTheBeatAfter(1), 1.2 * screen);
    near->setScale(2);
    EXPECT_EQ(scaleOnTheBeatAfter(1), 2 * screen) << "a zoom that stretches the pixels too far is followed at once";
    item->parentItem()->setParentItem(far);
    EXPECT_EQ(scaleOnTheBeatAfter(2), 0.5 * screen);

    // A hidden item draws nothing as its holders change, and measures again when it shows.
    far->setVisible(false);
    far->setScale(1);
    EXPECT_EQ(scaleAfter(2), 0.5 * screen);
    far->setVisible(true);
    EXPECT_EQ(scaleOnTheBeatAfter(2), screen);
}

/// Counts the items that start to follow its scale.
struct WatchedHolder : QQuickItem {
    int Followers = 0;

    bool IsFollowed() const { return isSignalConnected(QMetaMethod::fromSignal(&QQuickItem::scaleChanged)); }

protected:
    void connectNotify(const QMetaMethod& signal) override
    {
        if (signal == QMetaMethod::fromSignal(&QQuickItem::scaleChanged))
            ++Followers;
    }
};

TEST_F(Pictures, AnItemFollowsItsHoldersFromItsFirstShowingAndNotAnewEachTimeItsTabComesBack)
{
    QQuickItem& stage = Show("Item {}");
    WatchedHolder tab;
    QQuickItem& inner = *new QQuickItem(&tab);
    PixelItem& item = *new PixelItem(&inner);
    // A new scale comes to rest in two frames, and is drawn on the next beat.
    const auto scaleOnTheBeat = [&] {
        Frame();
        do
            Frame();
        while (!FrameLoop::Instance->IsBeat());
        return item.PixelScale();
    };
    tab.setVisible(false);
    Frame();
    EXPECT_EQ(tab.Followers, 0) << "outside a window nothing of it is drawn";

    tab.setParentItem(&stage);
    Frame();
    EXPECT_EQ(tab.Followers, 0) << "hidden, nothing of it is drawn";
    tab.setVisible(true);
    Frame();
    EXPECT_EQ(tab.Followers, 1);

    for (int shown = 0; shown < 3; ++shown) {
        tab.setVisible(false);
        Frame();
        tab.setVisible(true);
        Frame();
    }
    EXPECT_EQ(tab.Followers, 1) << "a tab shown again is held as it was";
    const qreal screen = window.effectiveDevicePixelRatio();
    tab.setScale(2);
    EXPECT_EQ(scaleOnTheBeat(), 2 * screen);

    // Moved while hidden, it follows its new holders once it shows.
    WatchedHolder other;
    other.setScale(0.5);
    other.setVisible(false);
    other.setParentItem(&stage);
    inner.setParentItem(&other);
    Frame();
    EXPECT_EQ(other.Followers, 0);
    other.setVisible(true);
    EXPECT_EQ(scaleOnTheBeat(), 0.5 * screen);
    EXPECT_EQ(other.Followers, 1);
    other.setScale(1);
    EXPECT_EQ(scaleOnTheBeat(), screen);

    // One that goes while hidden leaves nothing behind on what held it.
    other.setVisible(false);
    delete &item;
    EXPECT_FALSE(other.IsFollowed());
}

TEST_F(Pictures, AHiddenPictureStillLooksForASpriteThatComesLate)
{
    QQuickItem& stage = Show("Item {}");
    Picture& picture = *new Picture(&stage);
    for (int frame = 0; frame < 3; ++frame)
        Frame();
    stage.setVisible(false);
    Frame();

    picture.setProperty("sprite", u"Late/Check"_s);
    LateAtlas atlas;
    atlas.loadAtlas(u"sprites/Glyphs/"_s, u"Assets/Late/"_s);
    for (int frame = 0; frame < 60 && !picture.IsReady(); ++frame)
        Frame();
    EXPECT_TRUE(picture.IsReady())
        << "it shows at once with its sprite, and a layout that waits for it is not kept waiting";
}

TEST_F(Pictures, ARingPaintsItsOwnSquareWhenItMovesAndNothingWhenAskedToDrawWhatItShows)
{
    // As on a board zoomed in, inside a window scaled up.
    QQuickItem& stage = Show(R"(Item {
        scale: 1.35
        Item { scale: 1.2; Arc { objectName: "ring"; width: 80; height: 80; value: 0.25 } }
    })");
    auto* ring = stage.findChild<QQuickItem*>(u"ring"_s);
    const auto drawOnTheBeat = [&] {
        do
            Frame();
        while (!FrameLoop::Instance->IsBeat());
        window.grabWindow();
    };
    drawOnTheBeat();
    PaintedArea painted;
    drawOnTheBeat();
    ASSERT_EQ(painted.Frames(), 1) << "the renderer tells what it paints";
    EXPECT_EQ(painted.Take(), 0);

    ring->polish();
    ring->update();
    drawOnTheBeat();
    EXPECT_EQ(painted.Take(), 0) << "a drawing that comes out the same paints nothing";

    ring->setProperty("value", 0.5);
    drawOnTheBeat();
    const double side = 80 * 1.35 * 1.2;
    const qint64 moved = painted.Take();
    EXPECT_GT(moved, 0);
    EXPECT_LE(moved, (side + 2) * (side + 2)) << "only the ring's own square is painted";

    // A running factory's ring moves its end a step at a time, on every beat.
    ring->setProperty("value", 0.6);
    drawOnTheBeat();
    painted.Take();
    ring->setProperty("value", 0.6 + 1.0 / 120);
    drawOnTheBeat();
    const qint64 stepped = painted.Take();
    EXPECT_GT(stepped, 0);
    EXPECT_LE(stepped, (side / 2 + 2) * (side / 2 + 2)) << "a step of its end paints only the quarter it lies in";
}

// A ring filled all round as a disc, drawn in pieces at odd scales, places and turns: no seam shows where they meet.
TEST_F(Pictures, AFullRingShowsNoSeamAtAnyScalePlaceOrTurn)
{
    struct Case {
        qreal scale;
        QPointF at;
        qreal turn;
    };
    for (const Case& shown : {Case{1, {10, 10}, 0}, Case{1, {10.5, 10.37}, 0}, Case{1.35, {10.3, 9.61}, 0},
                              Case{1.35 * 1.2, {7.77, 11.1}, 0}, Case{0.78, {10.45, 10.55}, 0},
                              Case{1.067, {10.25, 10.75}, 0}, Case{1, {10, 10}, 33}, Case{1.35, {10.3, 9.6}, 71}}) {
        QQuickItem& stage = Show("Item { transformOrigin: Item.TopLeft; scale: " + QByteArray::number(shown.scale)
                                 + "; Arc { width: 80; height: 80; thickness: 40; value: 1; color: \"red\" } }");
        QQuickItem* ring = stage.childItems().at(0);
        ring->setPosition(shown.at);
        ring->setRotation(shown.turn);
        Pass(0.2f, 1.0f / 60);
        const QImage image = window.grabWindow();
        const QPointF centre = ring->mapToScene({40, 40}) * window.effectiveDevicePixelRatio();
        const int reach = int(18 * shown.scale);
        int seams = 0;
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx)
                seams += std::max(std::abs(dx), std::abs(dy)) > 2
                    && image.pixelColor((centre + QPointF(dx, dy)).toPoint()) != QColor(Qt::red);
        EXPECT_EQ(seams, 0) << "at a scale of " << shown.scale << ", at " << shown.at.x() << ", " << shown.at.y()
                            << ", turned " << shown.turn;
    }
}

/// A ring that counts the times the scene asks it for its drawing.
struct CountedRing : Arc {
    int updates = 0;
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) override
    {
        ++updates;
        return Arc::updatePaintNode(previous, data);
    }
};

TEST_F(Pictures, AHiddenRingAsksForNoFrameAndShowsWhereItStandsOnceItShows)
{
    QQuickItem& holder = Show("Item {}");
    CountedRing ring;
    ring.setSize({80, 80});
    ring.setProperty("color", QColor(Qt::green));
    ring.setParentItem(&holder);
    const auto drawOnTheBeat = [&] {
        do
            Frame();
        while (!FrameLoop::Instance->IsBeat());
        return window.grabWindow();
    };
    drawOnTheBeat();
    const QImage empty = drawOnTheBeat();

    holder.setVisible(false);
    drawOnTheBeat();
    ring.updates = 0;
    ring.SetValue(0.5);
    drawOnTheBeat();
    drawOnTheBeat();
    EXPECT_EQ(ring.updates, 0) << "behind another tab, a step of the ring is not drawn";

    holder.setVisible(true);
    const QImage shown = drawOnTheBeat();
    EXPECT_GT(ring.updates, 0);
    // The ring's right half is filled from the first frame in which it shows again, its left half not.
    EXPECT_NE(shown.pixelColor(78, 40), empty.pixelColor(78, 40));
    EXPECT_EQ(shown.pixelColor(2, 40), empty.pixelColor(2, 40));
}

TEST_F(Pictures, APictureInAHolderThatSwellsOnTheBeatsIsDrawnAnewOnTheBeatsOnly)
{
    // Like the deal's icon, whose swell steps on the beats: each step is measured in the frame after it.
    QQuickItem& stage = Show(R"(Item { Item { objectName: "holder"; PixelItem { objectName: "item" } } })");
    auto* holder = stage.findChild<QQuickItem*>(u"holder"_s);
    auto* item = stage.findChild<QQuickItem*>(u"item"_s);
    int offBeat = 0;
    for (const auto changed : {&PixelItem::pixelScaleChanged, &PixelItem::alignmentChanged})
        QObject::connect(static_cast<PixelItem*>(item), changed, [&] { offBeat += !FrameLoop::Instance->IsBeat(); });
    Frame();
    window.grabWindow();

    qreal swell = 1;
    int beats = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Frame();
        if (FrameLoop::Instance->IsBeat() && ++beats % 2 == 0)
            holder->setScale(swell += 0.02);
    }
    EXPECT_EQ(offBeat, 0) << "no picture drawn anew between two beats";
    Pass(0.2f, 1.0f / 60);
    EXPECT_DOUBLE_EQ(item->property("pixelScale").toDouble(), swell * window.effectiveDevicePixelRatio())
        << "drawn for the size it came to rest at";
}

/// Tells which node the renderer was handed for it last.
class WatchedArc : public Arc {
public:
    QSGNode* Shown = nullptr;

protected:
    QSGNode* updatePaintNode(QSGNode* previous, UpdatePaintNodeData* data) override
    {
        return Shown = Arc::updatePaintNode(previous, data);
    }
};

TEST_F(Pictures, ARingThatFillsRedrawsInTheNodeItHas)
{
    QQuickItem& stage = Show("Item { width: 100; height: 100 }");
    WatchedArc ring;
    ring.setSize({100, 100});
    ring.setProperty("thickness", 50);
    ring.setProperty("color", QColor(Qt::red));
    ring.setParentItem(&stage);
    const auto redAt = [&](QPoint point) {
        Frame();
        return window.grabWindow().pixelColor(point) == QColor(Qt::red);
    };

    // The share from the top: the right half fills first, the left once the ring is more than half full.
    ring.SetValue(0.25);
    EXPECT_TRUE(redAt({75, 40}));
    EXPECT_FALSE(redAt({25, 60}));
    QSGNode* const first = ring.Shown;
    ASSERT_NE(first, nullptr);
    ring.SetValue(0.75);
    EXPECT_TRUE(redAt({25, 60})) << "the new drawing is what shows";
    EXPECT_EQ(ring.Shown, first);
}

TEST_F(Pictures, ARingMadeBetweenTwoBeatsShowsItsShareInItsFirstPicture)
{
    QQuickItem& stage = Show("Item { width: 100; height: 100 }");
    do
        Frame();
    while (FrameLoop::Instance->IsBeat());
    Arc ring;
    ring.setSize({100, 100});
    ring.setProperty("thickness", 50);
    ring.setProperty("color", QColor(Qt::red));
    ring.SetValue(0.25);
    ring.setParentItem(&stage);
    EXPECT_EQ(window.grabWindow().pixelColor(75, 40), QColor(Qt::red)) << "not an empty ring for a frame";
}

/// Counts its drawings.
class CountedArc : public Arc {
public:
    int Drawings = 0;

protected:
    QImage Render(QSize room) override
    {
        ++Drawings;
        return Arc::Render(room);
    }
};

TEST_F(Pictures, RingsMoveTogetherAndNoMoreThanThirtyTimesASecond)
{
    QQuickItem& stage = Show("Item { width: 100; height: 100 }");
    std::array<CountedArc, 2> rings;
    for (CountedArc& ring : rings) {
        ring.setSize({50, 50});
        ring.setParentItem(&stage);
    }
    window.grabWindow();
    // Like a running factory's, each frame's update moves the rings a step: each frame would have something new.
    bool isRunning = true;
    const Subscription production = FrameLoop::Instance->EveryFrame([&](float) {
        for (CountedArc& ring : rings)
            if (isRunning)
                ring.SetValue(ring.Value() + 1.0 / 120);
    });
    const auto framesDrawn = [&](float seconds, int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const int before = rings[0].Drawings;
            Frame(seconds);
            window.grabWindow();
            EXPECT_EQ(rings[0].Drawings, rings[1].Drawings) << "the rings move on the same frames";
            drawn += rings[0].Drawings != before;
        }
        return drawn;
    };

    EXPECT_LE(framesDrawn(1.0f / 60, 30), 16) << "at sixty frames a second";
    EXPECT_EQ(framesDrawn(1.0f / 30, 10), 10) << "saving energy, every frame moves";

    // A ring that stops between two beats shows its last step in the next frame.
    int before = 0;
    do {
        before = rings[0].Drawings;
        Frame();
        window.grabWindow();
    } while (rings[0].Drawings != before);
    isRunning = false;
    Frame();
    window.grabWindow();
    EXPECT_EQ(rings[0].Drawings, before + 1) << "a ring that stops off the beat";
}

TEST_F(Pictures, AnIconThatSetsOffAfterTheFirstFrameShowsWhereItFlies)
{
    QQuickItem& stage = Show("Item { width: 100; height: 100 }");
    FlyingIconPool pool(2);
    FlyingIcons layer;
    layer.setProperty("pool", QVariant::fromValue(&pool));
    layer.setPosition({50, 50});
    layer.setParentItem(&stage);
    // The layer has been drawn with nothing in flight, as a board is before its first sale.
    Frame();
    const QImage empty = window.grabWindow();

    for (const QPointF at : {QPointF(0, 0), QPointF(-30, 30)}) {
        FlyingIcon& icon = *pool.Take();
        icon.Sprite = u"Coin/coin3_0"_s;
        icon.Position = at;
        icon.IsFlying = true;
        // Icons move on the beats: this frame holds one.
        Frame(1.0f / FrameLoop::BEATS_PER_SECOND);
        const QImage shown = window.grabWindow();
        // Y counts upward from the layer's origin.
        const QPoint onScreen = QPointF(50 + at.x(), 50 - at.y()).toPoint();
        EXPECT_NE(shown.pixelColor(onScreen), empty.pixelColor(onScreen)) << "at " << at.x() << ", " << at.y();
    }
}

TEST_F(Pictures, AFlightThatEndedWhileItsLayerWasHiddenIsGoneWhenTheLayerComesBack)
{
    QQuickItem& stage = Show("Item { width: 100; height: 100 }");
    FlyingIconPool pool(1);
    FlyingIcons layer;
    layer.setProperty("pool", QVariant::fromValue(&pool));
    layer.setPosition({50, 50});
    layer.setParentItem(&stage);
    Frame();
    const QColor empty = window.grabWindow().pixelColor(50, 50);
    FlyingIcon& icon = *pool.Take();
    icon.Sprite = u"Coin/coin3_0"_s;
    icon.Position = QPointF(0, 0);
    icon.IsFlying = true;
    Frame(1.0f / FrameLoop::BEATS_PER_SECOND);
    ASSERT_NE(window.grabWindow().pixelColor(50, 50), empty);

    // Hidden and shown again between two beats, as a screen opened over the board and closed at once.
    const float tick = 1.0f / 240;
    do
        Frame(tick);
    while (!FrameLoop::Instance->IsBeat());
    layer.setVisible(false);
    Frame(tick);
    icon.IsFlying = false;
    layer.setVisible(true);
    Frame(tick);
    ASSERT_FALSE(FrameLoop::Instance->IsBeat());
    EXPECT_EQ(window.grabWindow().pixelColor(50, 50), empty) << "the coin of before, for a beat";
}

} // namespace
} // namespace wrenfall
