/*
 * Draws a ring with its filled share as a cached image. A new value only notifies the beat gate
 * when its rounded step differs from the drawn one; the gate's callback then adopts the step and
 * asks for a redraw.
 */
#include "ui/pictures/Arc.h"

#include "engine/Numbers.h"
#include "engine/Text.h"
#include "ui/pictures/RasterCache.h"

#include <QPainter>

namespace wrenfall {
namespace {

/// Few enough that all the rings of a board share their images.
constexpr int STEPS = 120;
constexpr int FULL_TURN = 360 * 16;

} // namespace

Arc::Arc(QQuickItem* parent) : RasterItem(parent) { connect(this, &Arc::lookChanged, this, &Arc::Redraw); }

void Arc::SetValue(qreal share)
{
    if (share == value)
        return;
    value = share;
    if (Step() != drawnStep)
        beats.Changed();
    emit valueChanged();
}

void Arc::DrawStep()
{
    const int step = Step();
    // The value may be back at the drawn step by now, and then nothing is redrawn.
    if (std::exchange(drawnStep, step) != step)
        Redraw();
}

// A value of 0.5 gives step 60; 1.2 would give 144 and is held at 120.
int Arc::Step() const { return std::clamp(RoundToInt(value * STEPS), 0, STEPS); }

QImage Arc::Render(QSize room)
{
    const int side = std::min(room.width(), room.height());
    const qreal stroke = thickness * PixelScale();
    const QString key =
        Format(u"arc {0} {1} {2} {3} {4}", drawnStep, stroke, color.rgba(), trackColor.rgba(), roundEnds);

    return RasterCache::Get(key, {side, side}, [&](QPainter& painter) {
        // The pen is centred on its path, so the circle is inset by half a stroke to keep the ring
        // inside the image.
        const QRectF circle(stroke / 2, stroke / 2, side - stroke, side - stroke);
        painter.setPen(QPen(trackColor, stroke));
        painter.drawEllipse(circle);
        painter.setPen(QPen(color, stroke, Qt::SolidLine, roundEnds ? Qt::RoundCap : Qt::FlatCap));
        if (drawnStep > 0)
            painter.drawArc(circle, FULL_TURN / 4, -FULL_TURN * drawnStep / STEPS);
    });
}

} // namespace wrenfall

#include "moc_Arc.cpp"
