/*
 * Works out how many tokens a bundle holds and how much it saves, for a product that its owner has
 * set beforehand.
 */
#include "screens/shop/packs/TokenBundle.h"

#include "engine/Numbers.h"
#include "screens/shop/bundles/EventTokensContext.h"
#include "screens/shop/bundles/ItemEntryContext.h"
#include "shop/PremiumManager.h"

namespace wrenfall {

TokenBundle::TokenBundle(const QString& tokenType, IAPPopupContext& gemShop)
    : BundleContext(gemShop), tokenType(tokenType)
{
}

void TokenBundle::UpdateAmountAndDiscount()
{
    if (EventTokens)
        Amount = EventTokens->Amount.value();
    else if (!Items.IsEmpty())
        Amount = Items[0]->Amount.value();

    // The saving against opening as many slots one by one, in tens of percent.
    const float bundlePrice = static_cast<float>(Price.value());
    const float slotPrice = static_cast<float>(PremiumManager::GetProductPrice(tokenType));
    const float singles = slotPrice * static_cast<float>(Amount.value());
    if (singles <= 0 || bundlePrice < 0) {
        Discount = 0;
        return;
    }
    // For 10 tokens at 430 and a slot price of 50, singles is 500 and tenths is 8.6, which rounds
    // to 9 and gives a discount of 10.
    const float tenths = bundlePrice * 10 / singles;
    Discount = 100 - 10 * RoundToInt(tenths);
}

} // namespace wrenfall

#include "moc_TokenBundle.cpp"
