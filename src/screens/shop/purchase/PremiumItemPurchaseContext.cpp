/*
 * Hands the reward of a paid gem offer to one stored callback; setting another replaces it, and
 * without one nothing happens.
 */
#include "screens/shop/purchase/PremiumItemPurchaseContext.h"

namespace wrenfall {

void PremiumItemPurchaseContext::SetOnRewardValidatedDelegate(OnRewardValidatedDelegate callback)
{
    onRewardValidatedDelegate = std::move(callback);
}

void PremiumItemPurchaseContext::OnRewardValidated()
{
    if (onRewardValidatedDelegate)
        onRewardValidatedDelegate();
}

} // namespace wrenfall

#include "moc_PremiumItemPurchaseContext.cpp"
