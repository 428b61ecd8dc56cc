#include "ui/pictures/RasterItem.h"

#include "ui/pictures/ImageNodePlace.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>

#include <cstring>
#include <memory>

namespace wrenfall {
namespace {

constexpr qreal LARGEST_SIDE = 4096;

/// Whether two images of one size and format hold the same pixels in `area`, compared where they lie.
bool HoldSamePixels(const QImage& one, const QImage& other, const QRect& area)
{
    if (one.size() != other.size() || one.format() != other.format() || one.depth() % 8 != 0)
        return false;
    const int bytesPerPixel = one.depth() / 8;
    const auto rowBytes = size_t(area.width() * bytesPerPixel);
    const qsizetype left = qsizetype(area.x()) * bytesPerPixel;
    for (int row = area.top(); row <= area.bottom(); ++row) {
        if (std::memcmp(one.constScanLine(row) + left, other.constScanLine(row) + left, rowBytes) != 0)
            return false;
    }
    return true;
}

/// A redrawn picture keeps its node, so the renderer changes what it draws in place instead of taking a node out and
/// putting a new one in for each step of a filling ring. The node owns its texture, and lets go of the one it showed.
void ShowTexture(QSGImageNode& node, QSGTexture* texture)
{
    const std::unique_ptr<QSGTexture> old(node.ownsTexture() ? node.texture() : nullptr);
    node.setOwnsTexture(false);
    node.setTexture(texture);
    node.setOwnsTexture(true);
}

} // namespace

RasterItem::RasterItem(QQuickItem* parent) : PixelItem(parent)
{
    setFlag(ItemHasContents);
    connect(this, &PixelItem::pixelScaleChanged, this, &RasterItem::Redraw);
    connect(this, &PixelItem::alignmentChanged, this, &QQuickItem::update);
}

void RasterItem::updatePolish()
{
    PixelItem::updatePolish();
    if (!isVisible())
        return;
    imageScale = std::min(PixelScale(), LARGEST_SIDE / std::max({width(), height(), 1.0}));
    const QSize room = (size() * imageScale).toSize();
    image = room.isEmpty() ? QImage() : Render(room);
    update();
}

void RasterItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    PixelItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        Redraw();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* previous, UpdatePaintNodeData*)
{
    QRectF place({}, QSizeF(image.size()) / imageScale);
    place.moveCenter(boundingRect().center());
    // Filtering is what costs the software renderer its time.
    const bool isSoftware = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const auto filtering = isSoftware && IsAligned() ? QSGTexture::Nearest : QSGTexture::Linear;
    // Only the software renderer paints again no more than the nodes that changed; any other draws the whole window
    // anew, where pieces would only cost textures of their own in place of a share of the atlas.
    if (isSoftware && PiecesToASide() > 1)
        return UpdatePieces(previous, place, filtering);

    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(previous));
    if (image.isNull())
        return nullptr;
    if (!node)
        node.reset(window()->createImageNode());
    if (!node->texture() || uploadedImage != image.cacheKey()) {
        ShowTexture(*node, window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        uploadedImage = image.cacheKey();
    }
    PlaceImageNode(*node, image.rect(), place, filtering);
    return node.release();
}

QSGNode* RasterItem::UpdatePieces(QSGNode* previous, const QRectF& place, QSGTexture::Filtering filtering)
{
    // The pieces hang below a transform node, which the software renderer knows how to place them by, and keep their
    // nodes for as long as the item has an image.
    std::unique_ptr<QSGTransformNode> holder(static_cast<QSGTransformNode*>(previous));
    if (image.isNull()) {
        shownImage = QImage();
        return nullptr;
    }
    const int side = PiecesToASide();
    if (!holder) {
        holder = std::make_unique<QSGTransformNode>();
        for (int piece = 0; piece < side * side; ++piece) {
            QSGImageNode* node = window()->createImageNode();
            node->setFlag(QSGNode::OwnedByParent);
            holder->appendChildNode(node);
        }
    }
    const QSize whole = image.size();
    const auto cut = [side](int length, int at) { return length * at / side; };
    QSGNode* child = holder->firstChild();
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column, child = child->nextSibling()) {
            auto& node = *static_cast<QSGImageNode*>(child);
            const QRect source(QPoint(cut(whole.width(), column), cut(whole.height(), row)),
                               QPoint(cut(whole.width(), column + 1) - 1, cut(whole.height(), row + 1) - 1));
            const bool isSame = node.texture()
                && (uploadedImage == image.cacheKey() || source.isEmpty() || HoldSamePixels(shownImage, image, source));
            if (!isSame) {
                // A piece of an image narrower than the pieces shows one clear pixel, in no room.
                QImage piece =
                    source.isEmpty() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied) : image.copy(source);
                if (source.isEmpty())
                    piece.fill(Qt::transparent);
                ShowTexture(node, window()->createTextureFromImage(piece));
            }
            const QRectF at(place.topLeft() + QPointF(source.topLeft()) / imageScale,
                            QSizeF(source.size()) / imageScale);
            PlaceImageNode(node, QRectF(QPointF(), QSizeF(source.size())), at, filtering);
        }
    }
    uploadedImage = image.cacheKey();
    shownImage = image;
    return holder.release();
}

} // namespace wrenfall

#include "moc_RasterItem.cpp"
