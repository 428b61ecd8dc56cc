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

/// Whether `piece` holds the pixels of `source` in `whole`, compared where they lie rather than cut out first.
bool HoldsPixels(const QImage& piece, const QImage& whole, const QRect& source)
{
    if (piece.size() != source.size() || piece.format() != whole.format())
        return false;
    const int bytesPerPixel = whole.depth() / 8;
    const auto rowBytes = size_t(source.width() * bytesPerPixel);
    for (int row = 0; row < source.height(); ++row) {
        const uchar* there = whole.constScanLine(source.y() + row) + source.x() * bytesPerPixel;
        if (std::memcmp(there, piece.constScanLine(row), rowBytes) != 0)
            return false;
    }
    return true;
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
    if (PiecesToASide() > 1)
        return UpdatePieces(previous, place, filtering);

    std::unique_ptr<QSGImageNode> node(static_cast<QSGImageNode*>(previous));
    if (image.isNull())
        return nullptr;
    if (!node || uploadedImage != image.cacheKey()) {
        QSGTexture* fresh = window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
        if (node) {
            // A redrawn picture keeps its node, so the renderer changes what it draws in place instead of taking a
            // node out and putting a new one in for each step of a filling ring.
            std::unique_ptr<QSGTexture> old(node->texture());
            node->setOwnsTexture(false);
            node->setTexture(fresh);
        } else {
            node.reset(window()->createImageNode());
            node->setTexture(fresh);
        }
        node->setOwnsTexture(true);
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
        shownPieces.clear();
        return nullptr;
    }
    const int side = PiecesToASide();
    if (!holder) {
        holder = std::make_unique<QSGTransformNode>();
        shownPieces.assign(size_t(side * side), QImage());
        for (int piece = 0; piece < side * side; ++piece) {
            QSGImageNode* node = window()->createImageNode();
            node->setOwnsTexture(true);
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
            QImage& shown = shownPieces[size_t(row * side + column)];
            const bool isSame = node.texture()
                && (uploadedImage == image.cacheKey() || source.isEmpty() || HoldsPixels(shown, image, source));
            if (!isSame) {
                // A piece of an image narrower than the pieces shows one clear pixel, in no room.
                QImage piece =
                    source.isEmpty() ? QImage(1, 1, QImage::Format_ARGB32_Premultiplied) : image.copy(source);
                if (source.isEmpty())
                    piece.fill(Qt::transparent);
                std::unique_ptr<QSGTexture> old(node.texture());
                node.setOwnsTexture(false);
                node.setTexture(window()->createTextureFromImage(piece));
                node.setOwnsTexture(true);
                shown = std::move(piece);
            }
            const QRectF at(place.topLeft() + QPointF(source.topLeft()) / imageScale,
                            QSizeF(source.size()) / imageScale);
            PlaceImageNode(node, QRectF(QPointF(), QSizeF(source.size())), at, filtering);
        }
    }
    uploadedImage = image.cacheKey();
    return holder.release();
}

} // namespace wrenfall

#include "moc_RasterItem.cpp"
