#pragma once

#include "ui/lists/PooledItemsSetter.h"

namespace wrenfall {

/// Cascades items from the middle of its parent, eight to a run.
class CenteredItemSetter : public wrenfall::PooledItemsSetter {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnItemCreated(QQuickItem& item) override;

private:
    int created = 0;
};

} // namespace wrenfall
