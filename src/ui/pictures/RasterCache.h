#pragma once

#include <QImage>
#include <QUrl>

#include <functional>

class QPainter;

/// Drawings as pixels, shared by everything that shows them at the same size. Main thread only.
namespace wrenfall::RasterCache {

/// The image of that key and size; `draw` fills a transparent one when it is not cached.
QImage Get(const QString& key, QSize size, const std::function<void(QPainter&)>& draw);

/// What the images that it keeps take, shown or not.
qsizetype HeldBytes();

/// The natural size of a shipped sprite; empty for any other address.
QSize SpriteSize(const QUrl& sprite);
void DrawSprite(QPainter& painter, const QUrl& sprite, const QRectF& place);

} // namespace wrenfall::RasterCache
