/*
 * Paints the field by stamping one cached dot picture over a transparent image, in steps converted
 * from item units to pixels.
 */
#include "screens/workshop/board/camera/BoardDots.h"

#include "engine/Numbers.h"
#include "engine/Text.h"
#include "ui/pictures/RasterCache.h"

#include <QPainter>

namespace wrenfall {
namespace {

constexpr qreal DOT_DIAMETER = 2.6;
constexpr qreal SMALLEST_SPACING = 4;

} // namespace

BoardDots::BoardDots(QQuickItem* parent) : RasterItem(parent)
{
    connect(this, &BoardDots::lookChanged, this, &QQuickItem::polish);
}

QImage BoardDots::Render(QSize room)
{
    const qreal pixelsPerUnit = room.width() / width();
    // At 2 pixels per unit, 2.6 becomes 5 pixels; a very small scale still leaves one.
    const int side = std::max(RoundToInt(DOT_DIAMETER * pixelsPerUnit), 1);
    const QImage dot = RasterCache::Get(Format(u"dot {0}", color.rgba()), {side, side}, [&](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(0, 0, side, side);
    });

    // Not cached: every step of a zoom would push sprites out.
    QImage field(room, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels until it is filled.
    field.fill(Qt::transparent);
    QPainter painter(&field);
    // A spacing of 2 is drawn as 4, which limits how many dots a far zoom needs.
    const qreal step = std::max(spacing, SMALLEST_SPACING) * pixelsPerUnit;
    // Starts half a dot outside, so that the first dot's middle falls on the corner.
    for (qreal y = -side / 2.0; y < room.height(); y += step) {
        for (qreal x = -side / 2.0; x < room.width(); x += step)
            painter.drawImage(QPointF(x, y).toPoint(), dot);
    }
    return field;
}

} // namespace wrenfall

#include "moc_BoardDots.cpp"
