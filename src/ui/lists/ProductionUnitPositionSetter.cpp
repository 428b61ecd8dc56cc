#include "ui/lists/ProductionUnitPositionSetter.h"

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

} // namespace wrenfall

#include "moc_ProductionUnitPositionSetter.cpp"
