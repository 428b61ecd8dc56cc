#include "ui/pictures/RasterItem.h"

#include "ui/pictures/ImageNodePlace.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <memory>

namespace wrenfall {
namespace {

constexpr qreal LARGEST_SIDE = 4096;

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

    QRectF place({}, QSizeF(image.size()) / imageScale);
    place.moveCenter(boundingRect().center());
    // Filtering is what costs the software renderer its time.
    const bool isSoftware = window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    PlaceImageNode(*node, image.rect(), place, isSoftware && IsAligned() ? QSGTexture::Nearest : QSGTexture::Linear);
    return node.release();
}

} // namespace wrenfall

#include "moc_RasterItem.cpp"
