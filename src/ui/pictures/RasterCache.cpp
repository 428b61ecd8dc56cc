#include "ui/pictures/RasterCache.h"

#include "engine/Text.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

namespace wrenfall::RasterCache {
namespace {

/// Shown pictures keep their own images, shared through this while it holds them. Beyond those, it keeps what a closed
/// screen showed for when it is opened again: about two screens of a 1280 x 720 window. A larger one only keeps the
/// pictures of screens long closed, which are drawn again as quickly as on their first opening.
constexpr qsizetype IMAGE_BYTES = 8 << 20;
constexpr qsizetype PARSED_DRAWINGS = 400;

QSvgRenderer* Drawing(const QUrl& sprite)
{
    static QCache<QUrl, QSvgRenderer> drawings(PARSED_DRAWINGS);
    if (sprite.scheme() != "qrc"_L1)
        return nullptr;
    if (!drawings.contains(sprite))
        drawings.insert(sprite, new QSvgRenderer(u':' + sprite.path()));
    return drawings.object(sprite);
}

QCache<std::pair<QString, QSize>, QImage>& Images()
{
    static QCache<std::pair<QString, QSize>, QImage> images(IMAGE_BYTES);
    return images;
}

} // namespace

QImage Get(const QString& key, QSize size, const std::function<void(QPainter&)>& draw)
{
    auto& images = Images();
    if (size.isEmpty())
        return {};
    if (const QImage* cached = images.object({key, size}))
        return *cached;

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        draw(painter);
    }
    images.insert({key, size}, new QImage(image), image.sizeInBytes());
    return image;
}

qsizetype HeldBytes() { return Images().totalCost(); }

QSize SpriteSize(const QUrl& sprite)
{
    const QSvgRenderer* drawing = Drawing(sprite);
    return drawing ? drawing->viewBox().size() : QSize();
}

void DrawSprite(QPainter& painter, const QUrl& sprite, const QRectF& place)
{
    if (QSvgRenderer* drawing = Drawing(sprite))
        drawing->render(&painter, place);
}

} // namespace wrenfall::RasterCache
