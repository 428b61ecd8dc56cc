#pragma once

#include "engine/binding/Context.h"

namespace wrenfall {

class PremiumTabContext;

/// One item of a shop tab, as the shop, the quick-access panels and the workshop panels show it.
class BaseItemEntry : public wrenfall::Context {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// The item's phrase, or else its name.
    BOUND(QString, ItemTitle)
    /// What the item is worth in each workshop, and the line that the shop shows. The item shop writes them.
    BOUND(QString, CoreButtonInfo)
    BOUND(QString, EventButtonInfo)
    BOUND(QString, ShopInfoLabel)
    /// Where the player is now.
    BOUND(bool, CanBeUsed, false)
    BOUND(bool, IsSelected, false)
    /// The event's board is the active tab.
    BOUND(bool, EventActive, false)

public:
    BaseItemEntry(PremiumTabContext& tab, const QString& itemName);

    const QString ItemName;

    /// Gems, while the item is bought as it is used.
    virtual int GemPrice() const { return 0; }
    virtual void Update(float elapsed);

    Q_INVOKABLE void OnMouseIn();
    Q_INVOKABLE void OnMouseOut();
    /// Uses one item on the workshop of that game type: from stock, or bought with gems at once.
    void UseItem(const QString& location, bool usePremiumCurrency);

protected:
    /// What the server is told was spent, when gems pay.
    virtual QString PurchaseIdentifier() const { return ItemName; }

    PremiumTabContext& parent;
};

} // namespace wrenfall
