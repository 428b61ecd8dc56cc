#include "screens/workshop/board/lines/SupplyLinesLayer.h"

#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/board/DraggableFactory.h"
#include "screens/workshop/board/lines/ProductionUnitPath.h"
#include "screens/workshop/board/lines/SupplyLine.h"
#include "ui/pictures/ImageNodePlace.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <QtMath>

#include <cmath>
#include <memory>

namespace wrenfall {
namespace {

/// The largest picture, in pixels along its longer side.
constexpr double LARGEST_SIDE = 4096;

/// What a tile holds: its share of the picture and a pixel beyond it to the right and below. The software renderer
/// leaves a gap of a pixel between two tiles that meet at a fraction of one, so there a tile also shows that pixel,
/// which lies under the next tile; elsewhere it shows its share alone, lest a faint line be drawn twice at the seam.
QRect Covered(const QRect& pixels) { return pixels.adjusted(0, 0, 1, 1); }

bool operator==(const LineRaster::Line& one, const LineRaster::Line& other)
{
    return one.Start == other.Start && one.End == other.End && one.RoadWidth == other.RoadWidth
        && one.StripeWidth == other.StripeWidth && one.Road == other.Road && one.Stripe == other.Stripe;
}

} // namespace

SupplyLinesLayer::SupplyLinesLayer(QQuickItem* parent) : PixelItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &SupplyLinesLayer::roadColorChanged, this, &SupplyLinesLayer::RedrawAll);
    connect(this, &PixelItem::pixelScaleChanged, this, &SupplyLinesLayer::RedrawAll);
    connect(this, &PixelItem::alignmentChanged, this, &QQuickItem::update);
}

void SupplyLinesLayer::SetBoard(BoardContext* value)
{
    if (board == value)
        return;
    board = value;
    emit boardChanged();
    RedrawAll();
}

void SupplyLinesLayer::SetVersion(int value)
{
    if (version == value)
        return;
    version = value;
    emit versionChanged();
    areLinesDirty = true;
    polish();
    update();
}

void SupplyLinesLayer::SetView(const QRectF& value)
{
    if (view == value)
        return;
    view = value;
    emit viewChanged();
    Follow();
}

void SupplyLinesLayer::Follow()
{
    if (!reach.Follow(view))
        return;
    // World units point down, so the top of the reach is its larger y.
    const QRectF& area = reach.Reach();
    setPosition({area.left(), -area.bottom()});
    setSize(area.size());
    RedrawAll();
}

void SupplyLinesLayer::RedrawAll()
{
    isLayoutDirty = true;
    polish();
    update();
}

std::vector<LineRaster::Line> SupplyLinesLayer::LinesNow(double scale) const
{
    std::vector<LineRaster::Line> lines;
    if (!board)
        return lines;
    const QPointF corner = position();
    const auto toPixels = [&](QPointF world) { return (world - corner) * scale; };
    const QRectF& area = reach.Reach();
    // In the order in which they lie over each other.
    for (const DraggableFactory* piece : board->Pieces) {
        for (const SupplyLine* line : piece->Path->Lines) {
            if (!line->IsDrawn || !area.intersects(line->Span()))
                continue;
            // It keeps its place in the list, so that only the tiles it leaves and comes back to are drawn again.
            if (line->IsHeld) {
                lines.push_back({});
                continue;
            }
            const QPointF start(line->Start.value().x(), -line->Start.value().y());
            const double turn = qDegreesToRadians(-line->Angle);
            const QPointF end = start + line->Length * QPointF(std::cos(turn), std::sin(turn));
            const QColor color = line->Color;
            QColor road = roadColor;
            road.setAlphaF(road.alphaF() * color.alphaF());
            lines.push_back({toPixels(start), toPixels(end), ROAD_WIDTH * scale, LINE_WIDTH * scale, road, color});
        }
    }
    return lines;
}

void SupplyLinesLayer::updatePolish()
{
    PixelItem::updatePolish();
    if (!isVisible() || (!isLayoutDirty && !areLinesDirty))
        return;
    if (std::exchange(isLayoutDirty, false)) {
        imageScale = std::min(PixelScale(), LARGEST_SIDE / std::max({width(), height(), 1.0}));
        const QSize room = (size() * imageScale).toSize();
        tiles.clear();
        for (int top = 0; top < room.height(); top += TILE) {
            for (int left = 0; left < room.width(); left += TILE)
                tiles.push_back(
                    {QRect(left, top, std::min(TILE, room.width() - left), std::min(TILE, room.height() - top))});
        }
        isGridNew = true;
        drawnLines.clear();
    }
    areLinesDirty = false;

    // The tiles that a line crosses, where it was or where it is now; all of them where lines came or went.
    std::vector<LineRaster::Line> lines = LinesNow(imageScale);
    if (lines.size() != drawnLines.size()) {
        for (Tile& tile : tiles)
            tile.IsDirty = true;
    } else {
        for (std::size_t index = 0; index < lines.size(); ++index) {
            if (lines[index] == drawnLines[index])
                continue;
            for (Tile& tile : tiles)
                tile.IsDirty = tile.IsDirty || LineRaster::Touches(lines[index], Covered(tile.Pixels))
                    || LineRaster::Touches(drawnLines[index], Covered(tile.Pixels));
        }
    }
    drawnLines = std::move(lines);
    bool isAnyDrawn = false;
    for (Tile& tile : tiles) {
        if (tile.IsDirty) {
            DrawTile(tile);
            isAnyDrawn = true;
        }
    }
    if (isAnyDrawn)
        update();
}

void SupplyLinesLayer::DrawTile(Tile& tile)
{
    const QRect covered = Covered(tile.Pixels);
    tile.Image = QImage(covered.size(), QImage::Format_ARGB32_Premultiplied);
    tile.Image.fill(Qt::transparent);
    LineRaster raster(tile.Image, covered.topLeft());
    for (const LineRaster::Line& line : drawnLines) {
        if (LineRaster::Touches(line, covered))
            raster.Draw(line);
    }
    tile.IsDirty = false;
    tile.IsUploaded = false;
    ++drawnTiles;
}

QSGNode* SupplyLinesLayer::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    if (tiles.empty()) {
        delete previous;
        return nullptr;
    }
    // A scene that let its nodes go took the tiles' textures with them, and the tiles gave their pixels to those.
    if (!previous && !std::exchange(isGridNew, true)) {
        for (Tile& tile : tiles) {
            if (tile.IsUploaded)
                DrawTile(tile);
        }
    }
    // A transform node, since the software renderer places the tiles added later by what it knows of their parent.
    QSGNode* root = previous ? previous : new QSGTransformNode;
    // Filtering is what costs the software renderer its time.
    const bool isSoftware = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const auto filtering = isSoftware && IsAligned() ? QSGTexture::Nearest : QSGTexture::Linear;
    const auto show = [&](QSGImageNode& node, Tile& tile) {
        const QRect shown = isSoftware ? Covered(tile.Pixels) : tile.Pixels;
        if (!std::exchange(tile.IsUploaded, true)) {
            // The node lets its old texture go only when it is deleted itself.
            std::unique_ptr<QSGTexture> old(node.ownsTexture() ? node.texture() : nullptr);
            node.setOwnsTexture(false);
            node.setTexture(window()->createTextureFromImage(tile.Image));
            node.setOwnsTexture(true);
            // The texture holds the pixels now, and a tile is always drawn whole.
            tile.Image = {};
        }
        // Only a tile that was drawn anew is painted again: one that is written is marked, and painted whole.
        PlaceImageNode(node, QRect({}, shown.size()),
                       QRectF(shown.topLeft() / imageScale, QSizeF(shown.size()) / imageScale), filtering);
    };

    if (std::exchange(isGridNew, false)) {
        while (QSGNode* child = root->firstChild()) {
            root->removeChildNode(child);
            delete child;
        }
        // A node joins the scene with its texture: the renderer looks at it at once.
        for (Tile& tile : tiles) {
            tile.IsUploaded = false;
            QSGImageNode* node = window()->createImageNode();
            show(*node, tile);
            root->appendChildNode(node);
        }
        return root;
    }
    QSGNode* child = root->firstChild();
    for (Tile& tile : tiles) {
        show(*static_cast<QSGImageNode*>(child), tile);
        child = child->nextSibling();
    }
    return root;
}

} // namespace wrenfall

#include "moc_SupplyLinesLayer.cpp"
