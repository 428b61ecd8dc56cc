/*
 * Keeps a deal's product data and its optional list of contents in step, creating, refilling or
 * dropping the list on each update.
 */
#include "screens/shop/deals/SpecialDeal.h"

#include "screens/shop/bundles/BundleContext.h"
#include "shop/PremiumManager.h"

namespace wrenfall {

SpecialDeal::SpecialDeal(IAPPopupContext& gemShop, const QString& dealType)
    : GemPackageEntry(gemShop), DealType(dealType)
{
}

void SpecialDeal::UpdateProduct()
{
    GemPackageEntry::UpdateProduct();
    if (!ShowWithBundleContext())
        return Bundle.Reset();
    if (!Bundle)
        Bundle.Emplace(parentContext);
    Bundle->UpdateProductName(ProductName);
}

bool SpecialDeal::ShowWithBundleContext() const
{
    // Adds up units, not kinds: one item with a count of 3 gets a list, two items with a count of
    // 1 do not. Persistent upgrades count as 0.
    int total = 0;
    for (const auto& [item, count] : PremiumManager::CountPremiumItemsInPackage(ProductName))
        total += count;
    return total > 2;
}

void SpecialDeal::SetValueBadge(const QString& format, double share)
{
    FreeFormat = format;
    FreePercent = share;
}

} // namespace wrenfall

#include "moc_SpecialDeal.cpp"
