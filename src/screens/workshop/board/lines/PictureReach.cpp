/*
 * Keeps the area a picture covers until the view leaves it or needs far less, and tells when it is
 * replaced.
 */
#include "screens/workshop/board/lines/PictureReach.h"

#include <QMarginsF>

#include <algorithm>

namespace wrenfall {

bool PictureReach::Follow(const QRectF& view)
{
    if (view.isEmpty())
        return false;
    const double spare = SPARE * std::max(view.width(), view.height());
    // A view of 100 by 60 gets 25 on every side: 150 by 110.
    const QRectF wanted = view.marginsAdded({spare, spare, spare, spare});
    if (reach.contains(view) && reach.width() <= MOST_WIDENING * wanted.width())
        return false;
    reach = wanted;
    return true;
}

} // namespace wrenfall
