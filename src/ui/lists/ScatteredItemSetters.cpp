#include "ui/lists/ScatteredItemSetters.h"

namespace wrenfall {

void ProductionUnitPositionSetter::OnItemCreated(QQuickItem& item)
{
    // A new collection is a new board, whose pile starts over even while the old units are still being given back.
    if (Model() != pileOf) {
        pileOf = Model();
        created = 0;
    }
    const QPointF place = PlaceOf(created++);
    item.setPosition({place.x(), -place.y()});
}

void ProductionUnitPositionSetter::OnItemsChanged()
{
    PooledItemsSetter::OnItemsChanged();
    if (Items().empty())
        created = 0;
}

void CenteredItemSetter::OnItemCreated(QQuickItem& item)
{
    const QSizeF room = Target()->size();
    const qreal shift = ++created % 8 * 30;
    const qreal aboveBottom = room.height() / 4 - shift + 300;
    item.setPosition({shift + room.width() / 2, room.height() - aboveBottom});
}

} // namespace wrenfall

#include "moc_ScatteredItemSetters.cpp"
