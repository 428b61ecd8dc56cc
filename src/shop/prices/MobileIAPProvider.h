#pragma once

#include "platform/store/StoreService.h"
#include "shop/prices/IPurchaseProvider.h"

namespace wrenfall {

/// Turns the store's price list into the texts that offers show.
class MobileIAPProvider final : public IPurchaseProvider {
public:
    /// Asks for the list. The store must not answer after this provider is gone.
    explicit MobileIAPProvider(StoreService& store);

    std::pair<QString, bool> GetAsRealMoneyString(const QString& productId) const override;
    QString GetAsRealMoneyDiffString(const QString& productId1, const QString& productId2) const override;
    QString GetCurrency(const QString& productId) const override;
    qint64 GetPrice(const QString& productId) const override;

private:
    const StoreProduct* Find(const QString& productId) const;

    StoreService::Products products;
};

} // namespace wrenfall
