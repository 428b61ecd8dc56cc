#pragma once

#include "engine/binding/Context.h"
#include "screens/shop/purchase/IRewardProvider.h"

namespace wrenfall {

/// One product of the premium inventory, with the running sale applied to it.
class BasePurchaseRewardContext : public wrenfall::Context, public IPurchaseRewardProvider {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    BOUND_WITH_SETTER(QString, ProductName)
    /// The store's price, with markup. Only a product that is sold for money has one.
    BOUND(QString, PriceString)
    /// The list price: gems, or the server's figure for a store product. -1 for an unknown product.
    BOUND(int, Price, 0)
    BOUND(int, SalePrice, 0)
    BOUND(bool, PriceSaleActive, false)
    /// What is shown and paid. It follows the three above by itself.
    BOUND(int, FinalPrice, 0)
    BOUND(double, RewardAmount, 0)
    BOUND(double, SaleRewardAmount, 0)
    BOUND(bool, RewardSaleActive, false)
    /// Follows the three above by itself.
    BOUND(double, FinalRewardAmount, 0)
    /// The name of the sale that applies, or none.
    BOUND(QString, CurrentSale)
    BOUND(QString, UserBucket)
    BOUND(int, MinWarpTime, 0)

public:
    BasePurchaseRewardContext();

    /// Also reads the product.
    void SetProductName(const QString& name);
    /// Reads the product and the sale again.
    void UpdateProduct();
    /// "name|bucket", and "|sale" while one applies.
    QString RewardIdentifier() const override;

private:
    void ApplyRunningSale();
};

} // namespace wrenfall
