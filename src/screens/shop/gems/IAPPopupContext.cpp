/*
 * Keeps the gem shop in step with PremiumManager, which it polls each frame. Update first matches
 * the special deal to the promoted product, then advances its countdown, then reads prices again
 * if the inventory version has moved. A deal that is dropped or cannot be built leaves its slot
 * empty, and the next frame tries again. NotEnoughPremium records which offer fell short before it
 * opens the shop, and OnPromotionOpened restarts the clock that decides when the deal blinks
 * again.
 */
#include "screens/shop/gems/IAPPopupContext.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "model/records/BoosterPackTemplate.h"
#include "screens/meta/MetaContext.h"
#include "screens/shop/deals/DailyDealReward.h"
#include "screens/shop/deals/PackageDeal.h"
#include "shell/Ingame.h"
#include "shop/ItemCatalogue.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

// In tier order: the constructor makes one package for each name and counts it at once, so the
// first is GemPackageTier1, whose price per gem is the yardstick for the others.
constexpr const char* PACK_IMAGES[] = {"HandFullOfGems", "PouchOfGems", "PlumpBagOfGems", "ChestOfGems",
                                       "TreasuryOfGems"};

// Seconds.
constexpr float LAST_HOURS = 12 * 3600;
constexpr float LONGEST_COUNTDOWN = 7 * 86'400;
/// An offer that is begun in the promotion's last hour might be paid only after its end.
constexpr double OFFER_WALL_MARGIN = 3600;

/// "Apprentice Token Pouch"; none for a product that is no bundle of tokens.
QString TokenBundleName(const QString& productName)
{
    const bool isSmall = productName.endsWith(u"SmallBundle");
    if (!isSmall && !productName.endsWith(u"Large1Bundle") && !productName.endsWith(u"Large2Bundle"))
        return {};
    const QStringList items = PremiumManager::GetProductItems(productName);
    const auto pack = items.isEmpty() ? nullptr : PremiumManager::GetBoosterPackForItem(items.first());
    if (!pack)
        return {};
    return Phrase(isSmall ? u"SmallBundleFormat"_s : u"LargeBundleFormat"_s,
                  ItemCatalogue::GetLocaForItem(pack->TokenIcon));
}

} // namespace

IAPPopupContext::IAPPopupContext()
{
    for (const char* image : PACK_IMAGES) {
        GemPackageEntry& package = GemPackages.Emplace(*this);
        package.PackImage = Format(u"GemShopUI/{0}", image);
        package.SetProductName(Format(u"GemPackageTier{0}", GemPackages.Count()));
    }
    RefreshInventory();
}

void IAPPopupContext::Update(float elapsed)
{
    lastTimerUpdates += elapsed;
    const bool isTick = lastTimerUpdates >= 1;
    if (isTick)
        lastTimerUpdates = 0;

    PremiumCurrency = PremiumManager::CurrentPremiumCurrency();
    if (!Ingame::Instance->MetaContext->PromotionPopup)
        IsShortOfGems = false;
    // An empty list gives an empty name here, and SelectSpecialDeal then clears the slot.
    const QString promoted = PremiumManager::CurrentPromotedProducts().value(0);
    if (!CurrentSpecialDeal || CurrentSpecialDeal->ProductName.value() != promoted)
        SelectSpecialDeal(promoted);
    ClearDailyDeal();
    UpdateDealTimer(elapsed, isTick);
    RefreshInventory();
    OfferInvitations();
}

void IAPPopupContext::ClearDeals()
{
    ClearDailyDeal();
    CurrentSpecialDeal.Reset();
}

void IAPPopupContext::ClearDailyDeal()
{
    if (CurrentDailyDeal) {
        CurrentDailyDeal->DealString = QString();
        CurrentDailyDeal.Reset();
    }
}

void IAPPopupContext::UpdateDealTimer(float elapsed, bool isTick)
{
    if (!CurrentSpecialDeal) {
        RemainingTimeString = QString();
        return;
    }

    SpecialDeal& deal = *CurrentSpecialDeal;
    // The blink clock starts at its threshold, so a deal blinks from the first tick until it is
    // opened. Opening sets the clock to 0, and it stands still while twelve hours or more remain:
    // a deal opened two days before its end blinks again with about ten hours left.
    if (deal.RemainingTime < LAST_HOURS)
        timeSinceOpenedLastTime += elapsed;
    if (isTick) {
        // With 5,400 seconds left in the promotion, an offer wall deal shows 1,800; in the last
        // hour nothing positive remains and the text is empty.
        const double margin = deal.ProductName.value().contains(u"Offerwall") ? OFFER_WALL_MARGIN : 0;
        const auto remaining = static_cast<float>(PremiumManager::CurrentRemainingPromotionTime() - margin);
        deal.RemainingTime = remaining;
        deal.RemainingTimeString =
            remaining > 0 && remaining <= LONGEST_COUNTDOWN ? LocaHelper::AsTimeString(remaining) : QString();
        BlinkSpecialDeal = timeSinceOpenedLastTime >= TIME_TO_BLINK_AGAIN;
    }
    RemainingTimeString = deal.RemainingTimeString.value();
}

void IAPPopupContext::RefreshInventory()
{
    if (std::exchange(currentInventoryVersion, PremiumManager::InventoryVersion) == PremiumManager::InventoryVersion)
        return;

    for (GemPackageEntry* package : GemPackages) {
        package->UpdateProduct();
        package->ApplyBadge(PremiumManager::GetProductBadgeAndColor(package->ProductName));
    }
    if (auto* deal = qobject_cast<PackageDeal*>(CurrentSpecialDeal.Get()))
        deal->UpdatePackageWorth();
    // A second loop, since the reference price comes from the first package and must be read after
    // that one is updated. If the smallest offers 100 gems at 500, a gem counts 5, and a package
    // of 1,200 gems is appraised at 6,000 against its own price.
    for (GemPackageEntry* package : GemPackages)
        package->Appraise(CalcReferencePrice() * package->FinalRewardAmount, package->FinalPrice);
}

double IAPPopupContext::CalcReferencePrice() const
{
    const GemPackageEntry& smallest = *GemPackages[0];
    return smallest.RewardAmount > 0 ? smallest.Price / smallest.RewardAmount : 0;
}

void IAPPopupContext::NotEnoughPremium(const QString& productName, int price, bool trackClickPromotion)
{
    MetaContext& meta = *Ingame::Instance->MetaContext;
    if (meta.HasNoInternetConnection(true))
        return;

    QString name = DisplayNameOf(productName);
    Log::Info(u"Open premium shop for "_s + name);
    PremiumCurrency = PremiumManager::CurrentPremiumCurrency();
    LastPremiumName = name.replace(u'\n', u' ');
    LastPremiumPrice = price;
    // A price of 500 with 320 gems in hand leaves 180 missing and raises the flag; OpenIAPShop
    // passes a price of 0, which leaves it down.
    LastPremiumPriceDifference = Saturate(price - PremiumCurrency);
    IsShortOfGems = LastPremiumPriceDifference > 0;
    meta.OnIAPClicked();
    if (trackClickPromotion)
        Tracking::Manager().ClickPromotion(false, productName);
}

// Tries the running deal's own name, or the product's phrase if the deal sells something else,
// then the token bundle name, and answers the raw product name when these are empty.
QString IAPPopupContext::DisplayNameOf(const QString& productName) const
{
    const auto* deal = qobject_cast<PremiumPackageDeal*>(CurrentSpecialDeal.Get());
    const bool isTheDeal = deal && deal->PurchaseItemContext->ProductName.value() == productName;
    QString name = isTheDeal ? deal->LocalizedName.value() : PhraseOr(productName, {});
    if (name.isEmpty())
        name = TokenBundleName(productName);
    return name.isEmpty() ? productName : name;
}

void IAPPopupContext::OnPromotionOpened()
{
    const QString tab = u"DailyDeal"_s;
    const QString product = CurrentSpecialDeal ? CurrentSpecialDeal->ProductName.value() : tab;

    timeSinceOpenedLastTime = 0;
    Ingame::Instance->MetaContext->OnItemShopClicked(tab);
    Tracking::Manager().ClickPromotion(true, product);
    if (product == u"Offerwall")
        PlatformManager::Instance->OpenOfferWall();
}

} // namespace wrenfall

#include "moc_IAPPopupContext.cpp"
