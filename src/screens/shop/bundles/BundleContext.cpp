/*
 * Turns a product into lists of what it contains and a figure for how good a bargain it is.
 * `UpdateProductName` drives this: it sets the product, then rebuilds the lists and the value from
 * it. The entries get a reference back to the bundle, through which they clear one another's
 * tooltips.
 */
#include "screens/shop/bundles/BundleContext.h"

#include "engine/Numbers.h"
#include "screens/shop/bundles/EventTokensContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"

namespace wrenfall {

void BundleContext::UpdateProductName(QString newName)
{
    SetProductName(newName);
    const QString locaKey = PremiumManager::GetProductLocaKey(newName);
    BundleLocaKey = locaKey.isEmpty() ? newName : locaKey;
    ListItems();
    Value = CalcValue();
}

void BundleContext::ListItems()
{
    Items.Clear();
    PermaItems.Clear();
    EventTokens.Reset();
    for (const auto& [item, count] : PremiumManager::CountPremiumItemsInPackage(ProductName)) {
        const QString icon = ItemCatalogue::GetIconForItem(item);
        // An item without an icon appears in none of the lists.
        if (icon.isEmpty())
            continue;
        if (item == u"ActiveEventToken")
            EventTokens.Emplace(*this, PremiumManager::GetBoosterPackForItem(item), icon, count);
        else
            (count > 0 ? Items : PermaItems).Emplace(*this, item, icon, count);
    }
}

int BundleContext::CalcValue() const
{
    // Also keeps the division below from dividing by zero.
    if (FinalPrice <= 0)
        return 0;
    double worth = PremiumManager::CalcPackageWorthInGems(ProductName);
    const bool isSoldForMoney = !PremiumManager::GetProductSKU(ProductName).isEmpty();
    // Brings gems into the currency of the price: items worth 300 gems plus 200 included gems, at
    // 0.01 per gem and a price of 1, give 0.01 * 500 / 1 = 5. For a product sold for gems, the
    // worth is already in the price's unit.
    if (isSoldForMoney)
        worth = iapContext.CalcReferencePrice() * (worth + RewardAmount);
    return RoundToInt(worth / FinalPrice);
}

void BundleContext::HideTooltips()
{
    for (const auto* list : {&Items, &PermaItems}) {
        for (ItemEntryContext* entry : *list)
            entry->Tooltip = false;
    }
    if (EventTokens)
        EventTokens->Tooltip = false;
}

} // namespace wrenfall

#include "moc_BundleContext.cpp"
