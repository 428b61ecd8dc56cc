#include "screens/shop/items/PersistentEntry.h"

#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

/// Where the server offers no gem upgrades, the daily entries start from here.
constexpr int DEFAULT_DAILY_GEMS = 10;

} // namespace

PersistentEntry::PersistentEntry(IAPPopupContext& gemShop, const QString& baseName)
    : GemPurchaseRewardContext(gemShop), BaseName(baseName)
{
}

void PersistentEntry::Refresh()
{
    const bool isDaily = BaseName.endsWith(u"DailyGems");
    int level = 0;
    if (isDaily)
        level = PremiumManager::OfferGemUpgrades() ? PremiumManager::DailyPremiumCurrency() : DEFAULT_DAILY_GEMS;
    else
        level = std::max(PremiumManager::GetBonusLevel(BaseName), 0);

    CurrentValue = level;
    SetProductName(BaseName + ToText(level));
    // Nothing owned yet has no share to grow by.
    PercentChange = level != 0 ? RewardAmount / level - 1 : 0;
    Icon = ItemCatalogue::GetIconForItem(ProductName);
}

} // namespace wrenfall

#include "moc_PersistentEntry.cpp"
