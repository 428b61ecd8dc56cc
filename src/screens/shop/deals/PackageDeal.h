#pragma once

#include "screens/shop/deals/SpecialDeal.h"
#include "screens/shop/purchase/PremiumItemPurchaseContext.h"

namespace wrenfall {

/// A deal whose items have a worth.
class PackageDeal : public wrenfall::SpecialDeal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// In gems: the items that would still help the player, and those with the package's own gems.
    BOUND(double, PackageWorth, 0)
    BOUND(double, TotalWorth, 0)

public:
    using SpecialDeal::SpecialDeal;

    /// Reads the product again, and works out the value badge.
    virtual void UpdatePackageWorth() = 0;

protected:
    /// `pricePerGem` turns the worth into the unit of the price.
    void SetWorth(double gemsIncluded, double pricePerGem);
};

/// Gems and items for money.
class VeltsPackageDeal : public wrenfall::PackageDeal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    explicit VeltsPackageDeal(IAPPopupContext& gemShop);

    void UpdatePackageWorth() override;
};

/// Items for gems.
class PremiumPackageDeal : public wrenfall::PackageDeal {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// What is really bought: the package, or the first item of one that holds only one or two.
    BOUND_CHILD(PremiumItemPurchaseContext, PurchaseItemContext)
    /// Pulses when the server has granted it.
    BOUND(bool, Bought, false)

public:
    explicit PremiumPackageDeal(IAPPopupContext& gemShop);

    void UpdateProduct();
    void UpdatePackageWorth() override;
};

} // namespace wrenfall
