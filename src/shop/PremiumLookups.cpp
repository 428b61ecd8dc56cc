// The questions that the rest of the game asks of `PremiumManager`.

#include "engine/Log.h"
#include "engine/Numbers.h"
#include "host/ShopHost.h"
#include "hub/KynManager.h"
#include "model/records/MetaData.h"
#include "model/shop/ItemRules.h"
#include "save/BaseStorage.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

constexpr double SECONDS_PER_DAY = 86'400;

/// An upgrade that starts from the level that the player owns is still of use.
bool IsUseful(const UpgradeName& upgrade) { return upgrade.Level >= upgrade.OwnedLevel(*PremiumManager::Inventory()); }

// Replaces a null string by an empty one that is not null. `Member` returns a null string for an
// unknown product.
QString OrEmpty(const QString& text) { return text.isNull() ? u""_s : text; }

} // namespace

PremiumInventory* PremiumManager::Inventory() { return Instance ? Instance->CurrentPremiumInventory() : nullptr; }

double PremiumManager::FromNow(double secondsFromReceipt)
{
    // The record's times count from its arrival, so the time since then is taken off: 30 seconds
    // at receipt, read 45 seconds later, gives -15.
    return secondsFromReceipt - (Instance ? Instance->timeSinceLastRefresh : 0);
}

const SmartOffers::Offer* PremiumManager::RunningSmartOffer()
{
    return Instance ? Instance->smartOffers.Running() : nullptr;
}

QString PremiumManager::CurrentPromotionType()
{
    const SmartOffers::Offer* offer = RunningSmartOffer();
    return offer ? offer->PromotionType : Member(&PremiumInventory::PromotionType);
}

QStringList PremiumManager::CurrentPromotedProducts()
{
    const SmartOffers::Offer* offer = RunningSmartOffer();
    return offer ? offer->Products : Member(&PremiumInventory::PromotedProducts);
}

double PremiumManager::CurrentRemainingPromotionTime()
{
    const SmartOffers::Offer* offer = RunningSmartOffer();
    // An offer of our own reports its remaining time itself; only the server's figure has to be
    // corrected by `FromNow`.
    return offer ? offer->RemainingTime() : FromNow(Member(&PremiumInventory::RemainingPromotionTime));
}

int PremiumManager::GetBonusLevel(const QString& bonusName)
{
    return IsInitialized() ? Inventory()->PersistentBonuses.ValueOr(bonusName) : 0;
}

int PremiumManager::GetInventoryCount(const QString& itemName)
{
    return IsInitialized() ? Inventory()->ItemInventory.ValueOr(itemName) : 0;
}

double PremiumManager::TimeToNextFreePremiumCurrency()
{
    // Without a record, a whole day stands in, so that the free currency does not look due. With
    // the clock at its starting value of 7200, the answer is 86400 - 7200 = 79200.
    return FromNow(Member(&PremiumInventory::TimeToNextFreePremiumCurrency, SECONDS_PER_DAY));
}

double PremiumManager::CurrentRemainingDailyRewardTime()
{
    return FromNow(Member(&PremiumInventory::RemainingDailyRewardTime));
}

double PremiumManager::TimeUntilDailyRewardAvailale(const QString& reward)
{
    // The pointer tells a reward without a timer from one whose timer is 0. The first answers
    // exactly 0, while the second goes below 0 as time passes.
    const double* remaining = IsInitialized() ? Inventory()->DailyRewardsRemaining.Find(reward) : nullptr;
    return remaining ? FromNow(*remaining) : 0;
}

const PremiumProduct* PremiumManager::FindProduct(const QString& name)
{
    return IsInitialized() ? Inventory()->Products.Find(name) : nullptr;
}

QString PremiumManager::GetProductUserBucket(const QString& name)
{
    return OrEmpty(Member(name, &PremiumProduct::UserBucket));
}

QString PremiumManager::GetProductBadgeAndColor(const QString& name)
{
    return OrEmpty(Member(name, &PremiumProduct::BadgeAndColor));
}

QString PremiumManager::GetProductDescription(const QString& name)
{
    return OrEmpty(Member(name, &PremiumProduct::Description));
}

QString PremiumManager::GetProductSKU(const QString& name) { return OrEmpty(Member(name, &PremiumProduct::GoogleSKU)); }

QStringList PremiumManager::GetProductItems(const QString& name)
{
    // `Items` is itself optional, so an unknown product and a product without a list both end as
    // an empty list.
    return Member(name, &PremiumProduct::Items).value_or(QStringList());
}

std::shared_ptr<BoosterPackTemplate> PremiumManager::GetBoosterPackForItem(const QString& item)
{
    const MetaData* meta = Instance && Instance->storage ? Instance->storage->MetaData().get() : nullptr;
    return meta ? meta->GetBoosterPackForItem(item) : nullptr;
}

int PremiumManager::CalcPackageWorthInGems(const QString& productName)
{
    double worth = 0;
    // `item` is a copy because the token's name may be replaced below. The loop has something to
    // visit only if the product was found, which means that a record exists, as `IsUseful`
    // requires.
    for (QString item : GetProductItems(productName)) {
        if (const auto pack = item == ACTIVE_EVENT_TOKEN ? GetBoosterPackForItem(item) : nullptr)
            item = pack->TokenIcon;
        // Anything that is not an upgrade counts in full. `Member` falls back to 0 here, not to
        // the -1 of `GetProductPrice`, so an item without a product of its own leaves the sum
        // unchanged.
        if (const auto upgrade = UpgradeName::Split(item); !upgrade || IsUseful(*upgrade))
            worth += Member(item, &PremiumProduct::Price);
    }
    return Saturate(worth);
}

Dictionary<int> PremiumManager::CountPremiumItemsInPackage(const QString& productName)
{
    Dictionary<int> counts;
    // Holds the highest useful level seen for each upgrade line. If the player owns level 3 and
    // the package has levels 2, 4 and 5, level 2 is dropped, 4 is entered and 5 replaces it.
    Dictionary<int> bestLevels;
    for (const QString& item : GetProductItems(productName)) {
        const auto upgrade = UpgradeName::Split(item);
        if (!upgrade || !upgrade->IsUpgradeLine())
            ++counts[item];
        else if (IsUseful(*upgrade) && upgrade->Level > bestLevels.ValueOr(upgrade->BaseName, -1))
            bestLevels[upgrade->BaseName] = upgrade->Level;
    }
    // Has to wait for the end of the first loop, since a later item may still raise a level. The
    // count 0 sets these entries apart from plain items, which have at least 1.
    for (const auto& [baseName, level] : bestLevels)
        counts[baseName + ToText(level)] = 0;
    return counts;
}

int PremiumManager::GetVIPRank()
{
    // No hub, no user and a user without `vip` all lead to rank 0.
    const KynUser* user = KynManager::Instance ? KynManager::Instance->KynUser.get() : nullptr;
    return user && user->vip ? user->vip->rank : 0;
}

void PremiumManager::OpenVIPOverlay()
{
    ShopHost::Instance->OpenVIPOverlay();
    Log::Info(u"open VessaHub Overlay with VIP tab! "_s);
}

} // namespace wrenfall
