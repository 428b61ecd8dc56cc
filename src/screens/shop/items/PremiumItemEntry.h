#pragma once

#include "engine/binding/Collection.h"
#include "screens/shop/items/BaseItemEntry.h"

Q_MOC_INCLUDE("screens/shop/purchase/PremiumItemPurchaseContext.h")

namespace wrenfall {

class IAPPopupContext;
class PremiumItemPurchaseContext;

/// An item that is bought with gems into stock, and used from it.
class PremiumItemEntry : public wrenfall::BaseItemEntry {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// "S", "M", "L" or "XL".
    BOUND(QString, ShortTitle)
    BOUND(int, CurrentStock, 0)
    BOUND(QString, ItemIcon)
    /// Pulsed when the player tries to use an item that is out of stock inside the shop.
    BOUND(bool, BlinkOutOfStock, false)
    /// Buys one into stock, at once.
    BOUND_CHILD(PremiumItemPurchaseContext, PurchaseItemContext)

public:
    PremiumItemEntry(PremiumTabContext& tab, IAPPopupContext& gemShop, const QString& productName, const QString& icon);
    ~PremiumItemEntry() override;

    int GemPrice() const override;
    void Update(float elapsed) override;

    /// On the workshop that is shown.
    Q_INVOKABLE void UseInCurrentTab();
    Q_INVOKABLE void UseInCoreTab() { UseInTab(u"CoreGame"_s); }
    Q_INVOKABLE void UseInWorkshop() { UseInTab(u"CoreGame"_s); }
    Q_INVOKABLE void UseInEventTab() { UseInTab(u"EventGame"_s); }
    Q_INVOKABLE void UseInEvent() { UseInTab(u"EventGame"_s); }
    /// From stock; else bought and used at once where the player allows it; else it shows where to buy.
    void UseInTab(const QString& location);

protected:
    QString PurchaseIdentifier() const override;

private:
    bool IsBoughtAsUsed() const;

    int inventoryVersion = -1;
};

} // namespace wrenfall
