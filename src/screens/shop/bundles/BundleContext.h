#pragma once

#include "engine/binding/Collection.h"
#include "screens/shop/purchase/GemPurchaseRewardContext.h"

Q_MOC_INCLUDE("screens/shop/bundles/EventTokensContext.h")

namespace wrenfall {

class EventTokensContext;
class ItemEntryContext;

/// A product that grants several items at once, and what they are worth.
class BundleContext : public wrenfall::GemPurchaseRewardContext {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The phrase of its title.
    BOUND(QString, BundleLocaKey)
    /// How many times its price it is worth; 0 for one that is free.
    BOUND(int, Value, 0)
    BOUND_LIST(ItemEntryContext, Items)
    /// The persistent upgrades that would still help the player.
    BOUND_LIST(ItemEntryContext, PermaItems)
    BOUND_CHILD(EventTokensContext, EventTokens)

public:
    using GemPurchaseRewardContext::GemPurchaseRewardContext;

    /// Fills it for that product. Call it again when the inventory has changed.
    void UpdateProductName(QString newName);
    void OnRewardValidated() override {}
    void HideTooltips();

private:
    void ListItems();
    int CalcValue() const;
};

} // namespace wrenfall
