/*
 * Draws a line by working out for each pixel near it how far its centre lies along and aside of
 * the axis, and turning that into coverage. Draw moves the line into the image's own pixels, finds
 * the rows it spans and the columns in each row, and blends the road and then the stripe over what
 * is there. Touches works without an image, in pixels of the whole picture, and tells beforehand
 * whether a line can matter to a rectangle.
 */
#include "screens/workshop/board/lines/LineRaster.h"

#include <QLineF>

#include <algorithm>
#include <array>
#include <cmath>

namespace wrenfall {
namespace {

// A colour with its channels already multiplied by alpha, worked out once per line so that
// blending a pixel needs no further conversion. Full red at alpha 0.5 becomes 127.5, with Alpha
// kept at 0.5.
struct Premultiplied {
    float Red, Green, Blue, Alpha;

    explicit Premultiplied(const QColor& color)
        : Red(static_cast<float>(color.redF() * color.alphaF() * 255)),
          Green(static_cast<float>(color.greenF() * color.alphaF() * 255)),
          Blue(static_cast<float>(color.blueF() * color.alphaF() * 255)), Alpha(static_cast<float>(color.alphaF()))
    {
    }
};

/// `source` times `coverage` over what the pixel holds, alpha first. Channels 0 to 255, the source's alpha 0 to 1.
void Blend(std::array<float, 4>& pixel, const Premultiplied& source, float coverage)
{
    // An opaque source at coverage 0.5 keeps half of the old pixel; at coverage 0 the pixel stays
    // as it was.
    const float keep = 1 - source.Alpha * coverage;
    pixel[0] = source.Alpha * coverage * 255 + pixel[0] * keep;
    pixel[1] = source.Red * coverage + pixel[1] * keep;
    pixel[2] = source.Green * coverage + pixel[2] * keep;
    pixel[3] = source.Blue * coverage + pixel[3] * keep;
}

/// How much of a pixel lies within `half` of the middle, for a pixel whose centre lies `distance` from it.
float Coverage(float half, float distance) { return std::clamp(half + 0.5f - distance, 0.0f, 1.0f); }

} // namespace

bool LineRaster::Touches(const Line& line, const QRectF& pixels)
{
    if (line.Road.alpha() == 0 && line.Stripe.alpha() == 0)
        return false;
    // The axis, clipped to the rectangle grown by the line's half width.
    const double half = std::max(line.RoadWidth, line.StripeWidth) / 2 + 2;
    const QRectF box = pixels.adjusted(-half, -half, half, half);
    const QPointF delta = line.End - line.Start;
    // The part of the axis still inside, as shares of its length. Each side of the box can only
    // narrow it.
    double enter = 0, leave = 1;
    const auto clip = [&](double towards, double room) {
        // The axis runs parallel to this side, so it lies inside along its whole length or not at
        // all.
        if (towards == 0)
            return room >= 0;
        // An axis from x 0 to 10 and a box from 4 to 20: the left side gives -4 / -10, so it
        // enters at 0.4; the right side gives 2, so leave stays 1.
        const double at = room / towards;
        if (towards < 0)
            enter = std::max(enter, at);
        else
            leave = std::min(leave, at);
        return enter <= leave;
    };
    return clip(-delta.x(), line.Start.x() - box.left()) && clip(delta.x(), box.right() - line.Start.x())
        && clip(-delta.y(), line.Start.y() - box.top()) && clip(delta.y(), box.bottom() - line.Start.y());
}

void LineRaster::Draw(const Line& whole)
{
    const Line line{whole.Start - origin, whole.End - origin, whole.RoadWidth,
                    whole.StripeWidth,    whole.Road,         whole.Stripe};
    const QLineF axis(line.Start, line.End);
    const double length = axis.length();
    // The length divides below, so a line without one has to stop here.
    if (length <= 0 || image.isNull())
        return;
    const QPointF along = (line.End - line.Start) / length;
    const QPointF across(-along.y(), along.x());
    // The extra pixel leaves room for the smoothed edge, which runs half a pixel beyond the width.
    const double reach = std::max(line.RoadWidth, line.StripeWidth) / 2 + 1;

    // The rows and, in each, the columns that the line with a pixel around it covers.
    const std::array<QPointF, 4> corners{line.Start - across * reach - along, line.Start + across * reach - along,
                                         line.End + across * reach + along, line.End - across * reach + along};
    double top = corners[0].y(), bottom = top;
    for (const QPointF& corner : corners) {
        top = std::min(top, corner.y());
        bottom = std::max(bottom, corner.y());
    }
    // Clamping to the image leaves no rows for a line that lies wholly above or below it.
    const int firstRow = std::max(0, static_cast<int>(std::floor(top)));
    const int lastRow = std::min(image.height() - 1, static_cast<int>(std::ceil(bottom)));

    const Premultiplied road(line.Road);
    const Premultiplied stripe(line.Stripe);
    const auto roadHalf = static_cast<float>(line.RoadWidth / 2);
    const auto stripeHalf = static_cast<float>(line.StripeWidth / 2);
    const auto fullLength = static_cast<float>(length);

    for (int row = firstRow; row <= lastRow; ++row) {
        const double y = row + 0.5;
        // Starting values that leave the row empty: if no edge crosses it, the first column is the
        // image's width and the last is -1.
        double left = image.width(), right = -1;
        for (std::size_t edge = 0; edge < corners.size(); ++edge) {
            const QPointF& from = corners[edge];
            const QPointF& to = corners[(edge + 1) % corners.size()];
            // Only an edge with its ends on different sides of the row's middle crosses it. This
            // also passes over level edges, for which the division below would be by zero.
            if ((from.y() > y) == (to.y() > y))
                continue;
            // An edge from (2, 1) to (6, 3) crosses y 1.5 a quarter of the way along, at x 3.
            const double x = from.x() + (y - from.y()) / (to.y() - from.y()) * (to.x() - from.x());
            left = std::min(left, x);
            right = std::max(right, x);
        }
        const int firstColumn = std::max(0, static_cast<int>(std::floor(left)));
        const int lastColumn = std::min(image.width() - 1, static_cast<int>(std::ceil(right)));
        // The cast needs an image of 32 bits per pixel, and the blending needs it premultiplied.
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
        // How far the first pixel's centre lies ahead of the start and aside of the axis; each column adds a step.
        const QPointF offset = QPointF(firstColumn + 0.5, y) - line.Start;
        auto ahead = static_cast<float>(QPointF::dotProduct(offset, along));
        auto aside = static_cast<float>(QPointF::dotProduct(offset, across));
        // One column to the right adds (1, 0) to the offset, so each distance grows by the x of
        // its direction.
        const auto aheadStep = static_cast<float>(along.x());
        const auto asideStep = static_cast<float>(across.x());
        for (int column = firstColumn; column <= lastColumn; ++column, ahead += aheadStep, aside += asideStep) {
            // A pixel centred right on an end gets 0.5, and one half a pixel further in gets 1. On
            // a line only 0.4 long, the middle gets 0.2 + 0.5 = 0.7.
            const float ends = std::clamp(std::min(ahead, fullLength - ahead) + 0.5f, 0.0f, 1.0f);
            const float distance = std::abs(aside);
            const float onRoad = Coverage(roadHalf, distance) * ends;
            if (onRoad <= 0)
                continue;
            const QRgb old = pixels[column];
            std::array<float, 4> pixel{static_cast<float>(qAlpha(old)), static_cast<float>(qRed(old)),
                                       static_cast<float>(qGreen(old)), static_cast<float>(qBlue(old))};
            Blend(pixel, road, onRoad);
            Blend(pixel, stripe, Coverage(stripeHalf, distance) * ends);
            // Both layers are blended as floats and rounded once, here: 127.5 becomes 128.
            const auto channel = [](float value) { return static_cast<int>(value + 0.5f); };
            pixels[column] = qRgba(channel(pixel[1]), channel(pixel[2]), channel(pixel[3]), channel(pixel[0]));
        }
    }
}

} // namespace wrenfall
