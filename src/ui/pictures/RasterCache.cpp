#include "ui/pictures/RasterCache.h"

#include "engine/Text.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

namespace wrenfall::RasterCache {
namespace {

/// Shown pictures keep their own images; this holds those worth sharing or drawn again soon, about eight screens of a
/// 1280 x 720 window.
constexpr qsizetype IMAGE_BYTES = 32 << 20;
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

} // namespace

QImage Get(const QString& key, QSize size, const std::function<void(QPainter&)>& draw)
{
    static QCache<std::pair<QString, QSize>, QImage> images(IMAGE_BYTES);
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
