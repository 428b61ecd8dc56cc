#pragma once

#include "engine/Event.h"
#include "engine/binding/Collection.h"
#include "engine/binding/Context.h"

#include <QQmlParserStatus>

Q_MOC_INCLUDE("screens/shop/packs/VIPPackSetItem.h")

namespace wrenfall {

class VIPPackSetItem;

/// The festivals whose pack a VIP player may ask for: every event of the trophy room whose pack the player does not
/// hold now. The core workshop keeps the same list, in the same order, for the request that follows the choice.
class VIPPackSetListView : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    BOUND_LIST(VIPPackSetItem, VIPPackSets)

public:
    VIPPackSetListView();
    ~VIPPackSetListView() override;

    void classBegin() override {}
    void componentComplete() override;

    /// Builds both lists anew. Without packs or a core workshop, both stay as they were.
    void UpdateList();

private:
    int metaVersion = -1;
    Subscription update;
};

} // namespace wrenfall
