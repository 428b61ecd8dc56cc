/*
 * Turns a sprite drawing or a bitmap into an image fitted to the item's pixels. Changes of content
 * or look request a redraw through signals; Render then picks the content, works out its size, and
 * draws and recolours it inside the RasterCache callback, so a cached image skips that work. While
 * a sprite is being looked up, Update keeps polling its loader.
 */
#include "ui/pictures/Picture.h"

#include "engine/Text.h"
#include "ui/pictures/RasterCache.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace wrenfall {
namespace {

constexpr qreal DEFAULT_SIDE = 32;

/// Pale as well as grey, so that outlines recede too. All three work on premultiplied pixels.
QRgb Greyed(QRgb pixel)
{
    // Opaque black becomes 63 and opaque white 223. The result stays below the pixel's alpha, as a
    // premultiplied colour must.
    const int grey = (qGray(pixel) * 5 + qAlpha(pixel) * 2) / 8;
    return qRgba(grey, grey * 31 / 32, grey * 29 / 32, qAlpha(pixel));
}

QRgb Filled(QRgb pixel, QRgb color)
{
    // Only the pixel's alpha counts, so the shape stays and its own colours are lost.
    return qPremultiply(qRgba(qRed(color), qGreen(color), qBlue(color), qAlpha(pixel) * qAlpha(color) / 255));
}

QRgb Multiplied(QRgb pixel, QRgb by)
{
    return qRgba(qRed(pixel) * qRed(by) / 255, qGreen(pixel) * qGreen(by) / 255, qBlue(pixel) * qBlue(by) / 255,
                 qAlpha(pixel) * qAlpha(by) / 255);
}

} // namespace

Picture::Picture(QQuickItem* parent) : RasterItem(parent)
{
    SetSide(DEFAULT_SIDE);
    connect(this, &Picture::contentChanged, this, &Picture::readyChanged);
    connect(this, &Picture::contentChanged, this, &Picture::Redraw);
    for (const auto changed : {&Picture::cropsChanged, &Picture::greyedChanged, &Picture::tintChanged,
                               &Picture::colorChanged, &Picture::borderChanged})
        connect(this, changed, this, &Picture::Redraw);
}

void Picture::SetSpriteName(const QString& name)
{
    if (name == spriteLoader.Name())
        return;
    spriteLoader.SetName(name);
    Wake();
    emit contentChanged();
}

bool Picture::Update(float elapsed)
{
    const bool measures = RasterItem::Update(elapsed);
    if (spriteLoader.Update(elapsed))
        emit contentChanged();
    // Frames go on while either the scale is still settling or the loader is still looking.
    return measures || spriteLoader.IsLooking();
}

QImage Picture::Render(QSize room)
{
    const QImage bitmap = Bitmap();
    const QUrl drawing = Drawing();
    const QSize natural = bitmap.isNull() ? RasterCache::SpriteSize(drawing) : bitmap.size();
    if (natural.isEmpty())
        return {};

    const bool stretches = border > 0 && !bitmap.isNull();
    const QSize whole =
        stretches ? room : natural.scaled(room, crops ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    // A 200 x 100 image cropped into a 100 x 100 room is scaled to 200 x 100, shown as 100 x 100
    // and drawn from x = -50. When it fits instead, the corner is 0, 0.
    const QSize shown = whole.boundedTo(room);
    const QPoint corner((shown.width() - whole.width()) / 2, (shown.height() - whole.height()) / 2);
    // The edges keep their size on the screen: as many of the item's pixels as of the image's, in the room's pixels.
    // So one room can hold a plate with narrower or wider edges, by the scale it is shown at.
    const int from = stretches ? std::min({border, bitmap.width() / 2, bitmap.height() / 2}) : 0;
    const qreal scale = height() > 0 ? room.height() / height() : 1;
    // With a border of 12, an item 40 high and a room 80 high, the edges become 24 pixels. Halving
    // the room as a limit keeps opposite edges from overlapping.
    const int to = std::min({static_cast<int>(std::lround(from * scale)), room.width() / 2, room.height() / 2});
    const QString key = Format(u"{0} {1} {2} {3} {4} {5} {6}", drawing.path(), bitmap.cacheKey(), greyed, tint.rgba(),
                               color.rgba(), from, to);

    return RasterCache::Get(key, shown, [&](QPainter& painter) {
        if (stretches)
            DrawStretched(painter, bitmap, room, from, to);
        else if (bitmap.isNull())
            RasterCache::DrawSprite(painter, drawing, QRect(corner, whole));
        else
            painter.drawImage(corner, bitmap.scaled(whole, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // The cast relies on RasterCache::Get painting onto a premultiplied 32-bit QImage.
        Recolour(*static_cast<QImage*>(painter.device()));
    });
}

void Picture::DrawStretched(QPainter& painter, const QImage& bitmap, QSize room, int from, int to)
{
    // A length of 100 with edges of 12 is cut at 0, 12, 88 and 100. An edge of 0 leaves empty
    // outer pieces, which are skipped below.
    const auto cuts = [](int whole, int edge) { return std::array{0, edge, whole - edge, whole}; };
    const auto source = std::pair{cuts(bitmap.width(), from), cuts(bitmap.height(), from)};
    const auto target = std::pair{cuts(room.width(), to), cuts(room.height(), to)};
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // QRect counts its bottom right corner as inside, hence the 1 taken off.
            const QRect into(QPoint(target.first[column], target.second[row]),
                             QPoint(target.first[column + 1] - 1, target.second[row + 1] - 1));
            const QRect out(QPoint(source.first[column], source.second[row]),
                            QPoint(source.first[column + 1] - 1, source.second[row + 1] - 1));
            if (!into.isEmpty() && !out.isEmpty())
                painter.drawImage(into, bitmap, out);
        }
    }
}

void Picture::Recolour(QImage& pixels) const
{
    const QRgb fill = color.rgba();
    const QRgb factor = qPremultiply(tint.rgba());
    if (!greyed && qAlpha(fill) == 0 && tint == Qt::white)
        return;
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(pixels.bits()), pixels.sizeInBytes() / sizeof(QRgb))) {
        // The order matters: greying after the fill removes the fill's hue, while the tint comes
        // last and still colours the grey.
        if (qAlpha(fill) > 0)
            pixel = Filled(pixel, fill);
        pixel = Multiplied(greyed ? Greyed(pixel) : pixel, factor);
    }
}

} // namespace wrenfall

#include "moc_Picture.cpp"
