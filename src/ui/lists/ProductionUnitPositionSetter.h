#pragma once

#include "ui/lists/PooledItemsSetter.h"

namespace wrenfall {

/// Lays new board units out in a loose pile, until they take their own places.
/// A layout that shows units through it registers them as targets of flying goods in `itemCreated` and `itemDestroyed`.
class ProductionUnitPositionSetter : public wrenfall::PooledItemsSetter {
    Q_OBJECT
    QML_ELEMENT

public:
    /// In board units, y up.
    static constexpr QPointF PlaceOf(int count) { return {(count + 4) % 10 * 20.0 - 100, count / 3 * 20.0 - 140}; }

protected:
    void OnItemCreated(QQuickItem& item) override;
    void OnItemsChanged() override;

private:
    /// Since the pile was last empty, or was last made for another collection.
    int created = 0;
    QPointer<CollectionModel> pileOf;
};

} // namespace wrenfall
