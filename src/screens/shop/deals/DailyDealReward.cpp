/*
 * Unpacks a deal string into product, name and icon.
 */
#include "screens/shop/deals/DailyDealReward.h"

#include "loca/Localization.h"

namespace wrenfall {

DailyDealReward::DailyDealReward(IAPPopupContext& gemShop, const QString& dealString)
    : GemPurchaseRewardContext(gemShop), DealString(dealString)
{
    // `value` yields an empty string for a part that is missing, so a short deal string does not
    // index out of range.
    const QStringList parts = dealString.split(u'|');
    SetProductName(parts.value(0));
    LocalizedName = PhraseOr(parts.value(1), parts.value(1));
    Icon = parts.value(2);
}

} // namespace wrenfall

#include "moc_DailyDealReward.cpp"
