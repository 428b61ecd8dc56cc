/*
 * Works out what a package's contents are worth against its price and turns that into the value
 * badge. Both kinds of deal reread their product before handing `SetWorth` a gem amount and a rate
 * that matches the currency of their price. A gem-priced deal also chooses whether to sell the
 * package or the single item it stands for.
 */
#include "screens/shop/deals/PackageDeal.h"

#include "screens/shop/bundles/BundleContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

/// A gem package with no more names than this only points at an item.
constexpr int NAMES_OF_A_SINGLE_ITEM = 2;

} // namespace

void PackageDeal::SetWorth(double gemsIncluded, double pricePerGem)
{
    PackageWorth = PremiumManager::CalcPackageWorthInGems(ProductName);
    TotalWorth = gemsIncluded + PackageWorth;
    // `LocalizedName` must be filled in before this runs, as the label is a copy of it.
    ButtonLabel = LocalizedName.value();
    if (TotalWorth <= 0)
        return SetValueBadge(u"LimitedOffer"_s, 1);
    // At 0.01 per gem, a total of 1500 gems is worth 15; against a price of 10 that gives a
    // `FreePercent` of 0.5.
    Appraise(pricePerGem * TotalWorth, Price);
    FreeFormat = u"ForFreeFormat"_s;
}

VeltsPackageDeal::VeltsPackageDeal(IAPPopupContext& gemShop) : PackageDeal(gemShop, u"VeltsPackage"_s)
{
    Bundle.Emplace(gemShop);
}

void VeltsPackageDeal::UpdatePackageWorth()
{
    UpdateProduct();
    SetWorth(RewardAmount, parentContext.CalcReferencePrice());
}

PremiumPackageDeal::PremiumPackageDeal(IAPPopupContext& gemShop) : PackageDeal(gemShop, u"PremiumPackage"_s)
{
    PurchaseItemContext.Emplace(gemShop).SetOnRewardValidatedDelegate(Guarded([this] { Pulse(Bought); }));
}

void PremiumPackageDeal::UpdateProduct()
{
    SpecialDeal::UpdateProduct();
    const QStringList items = PremiumManager::GetProductItems(ProductName);
    // A product without any items is bought under its own name, which also keeps `first` from
    // being called on an empty list.
    const bool isSingleItem = !items.isEmpty() && items.size() <= NAMES_OF_A_SINGLE_ITEM;
    PurchaseItemContext->SetProductName(isSingleItem ? items.first() : ProductName.value());
}

void PremiumPackageDeal::UpdatePackageWorth()
{
    // For such a small package the worth, label and badge stay as they were.
    if (PremiumManager::GetProductItems(ProductName).size() <= NAMES_OF_A_SINGLE_ITEM)
        return;
    SpecialDeal::UpdateProduct();
    // The price is already in gems, hence a rate of 1, and the package brings no gems of its own.
    SetWorth(0, 1);
}

} // namespace wrenfall

#include "moc_PackageDeal.cpp"
