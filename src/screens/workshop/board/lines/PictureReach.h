#pragma once

#include <QRectF>

namespace wrenfall {

/// The part of the board that a picture drawn for a moving view covers: the view, and a quarter of its longer side
/// around it, so that a pan only moves the picture. It is taken anew when the view leaves it, and when a zoom has
/// left it far larger than the view needs. Board units.
class PictureReach {
public:
    /// The share of the view's longer side that the reach adds on every side.
    static constexpr double SPARE = 0.25;
    /// How much wider than it needs to be the reach may grow by zooming in before it is taken anew.
    static constexpr double MOST_WIDENING = 1.5;

    /// True when the reach has been taken anew for `view`, and the picture must be drawn again.
    bool Follow(const QRectF& view);
    const QRectF& Reach() const { return reach; }

private:
    QRectF reach;
};

} // namespace wrenfall
