#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>

namespace wrenfall {

/// Draws straight lines with flat ends, each a pale road with a coloured stripe down its middle, into a premultiplied
/// image, smoothed along their edges. QPainter smooths a long thin turned rectangle pixel by pixel through a slow path;
/// this draws the hundreds of lines of a board in a few milliseconds. Pixels of the image.
class LineRaster {
public:
    /// `origin` is the pixel of the whole picture at which the image's top left corner lies.
    explicit LineRaster(QImage& image, QPoint origin = {}) : image(image), origin(origin) {}

    struct Line {
        QPointF Start;
        QPointF End;
        double RoadWidth = 0;
        double StripeWidth = 0;
        QColor Road = Qt::transparent;
        QColor Stripe = Qt::transparent;
    };

    /// Points of the whole picture.
    void Draw(const Line& line);
    /// Whether a line may touch those pixels of the whole picture: as wide as its road, and a pixel more all around.
    /// A line of no colour touches none.
    static bool Touches(const Line& line, const QRectF& pixels);

private:
    QImage& image;
    QPoint origin;
};

} // namespace wrenfall
