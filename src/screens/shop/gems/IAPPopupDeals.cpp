/*
 * Turns the running promotion into the deal that the gem shop shows. SelectSpecialDeal picks a
 * builder by promotion type; the builder makes its deal, lets InitSpecialDealCommonProperties fill
 * in name, texts, time and icons, and then adds what its own kind needs. Update calls in again on
 * every frame that finds the slot empty, so a product whose builder answers none is tried over and
 * over. RemakeDealTexts rewrites the texts of a deal already on show without building it anew.
 */
#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/Log.h"
#include "hub/PlatformManager.h"
#include "loca/Localization.h"
#include "screens/meta/EventOverlayContext.h"
#include "screens/shop/bundles/BundleContext.h"
#include "screens/shop/deals/DealLooks.h"
#include "screens/shop/deals/PackageDeal.h"
#include "screens/shop/deals/Sale.h"
#include "screens/shop/deals/WebLinkDeal.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

bool IsInExperiment(const QString& name) { return Constants::Instance->GetRemoteBool(name, false, false); }

// For SaleDescription it looks up AbTest_SaleDescription, then SaleDescription, and answers an
// empty text if neither has a phrase.
QString AbTestPhraseOrDefault(const QString& key) { return PhraseOr(u"AbTest_"_s + key, PhraseOr(key, {})); }

} // namespace

void IAPPopupContext::SelectSpecialDeal(const QString& product)
{
    const QString type = PremiumManager::CurrentPromotionType();
    if (type.isEmpty() || product.isEmpty()) {
        CurrentSpecialDeal.Reset();
    } else if (type == u"VeltsPackage") {
        CurrentSpecialDeal.Reset(HandleVeltsPackage(product));
        PremiumPackagePromoDeal = true;
        // Has to follow the builder, because ChooseLooks sets this flag from the deal's icons
        // while the deal is being made.
        IsStarterPack = false;
    } else if (type == u"PremiumPackage") {
        CurrentSpecialDeal.Reset(HandlePremiumPackage(product));
        StarterpackAndBoosterPromoDeal = true;
    } else if (type == u"WebLink") {
        CurrentSpecialDeal.Reset(HandleWebLink(product));
    } else if (type == u"Sale") {
        CurrentSpecialDeal.Reset(HandleSale(product));
    } else if (type == u"Offerwall") {
        if (PlatformManager::Instance->IsOfferWallPromoCapable())
            CurrentSpecialDeal.Reset(HandleOfferwall(product));
    } else if (std::exchange(unknownPromotionType, type) != type) {
        // Logged only when the type differs from the last one logged, or an empty slot would
        // repeat the warning on each frame.
        Log::Warning(u"Client cannot handle promotion type "_s + type);
    }
}

Owned<SpecialDeal> IAPPopupContext::HandleVeltsPackage(const QString& product)
{
    auto deal = MakeOwned<VeltsPackageDeal>(*this);
    InitSpecialDealCommonProperties(*deal, product);
    deal->UpdatePackageWorth();
    Tracking::Manager().PresentPromotion(product);
    return deal;
}

Owned<SpecialDeal> IAPPopupContext::HandlePremiumPackage(const QString& product)
{
    // The events tab sells an event's packages itself.
    if (product.startsWith(u"Event") && Ingame::Instance->EventOverlayContext->UseAltVersion)
        return nullptr;

    auto deal = MakeOwned<PremiumPackageDeal>(*this);
    InitSpecialDealCommonProperties(*deal, product);
    deal->ButtonLabel = deal->LocalizedName.value();
    deal->UpdateProduct();
    deal->UpdatePackageWorth();
    // Reported after the check that can answer none, so the frames that retry do not report the
    // promotion.
    Tracking::Manager().PresentPromotion(product);
    return deal;
}

Owned<SpecialDeal> IAPPopupContext::HandleWebLink(const QString& product)
{
    const QStringList items = PremiumManager::GetProductItems(product);
    // The items are, in order, the address, a label for a deal without a localized name, and the
    // text of the action button.
    if (items.size() < 3)
        return nullptr;

    auto deal = MakeOwned<WebLinkDeal>(*this);
    InitSpecialDealCommonProperties(*deal, product);
    deal->Address = items[0];
    deal->ButtonLabel = deal->LocalizedName.value().isEmpty() ? items[1] : deal->LocalizedName.value();
    deal->ActionButtonText = items[2];
    deal->FreeFormat = u"ForFreeFormat"_s;
    return deal;
}

Owned<SpecialDeal> IAPPopupContext::HandleOfferwall(const QString& product)
{
    auto deal = MakeOwned<Sale>(*this);
    InitSpecialDealCommonProperties(*deal, product);
    deal->ButtonLabel = deal->LocalizedName.value();
    deal->ActionPopup = u"Offerwall"_s;
    deal->SetValueBadge(u"OfferWallHeader"_s, 2);
    return deal;
}

// The badge depends on the first item and the numbers: IAP gets a fixed half. Otherwise a price of
// 70 gives 1 - 0.7, a discount of 0.3, and only with a price below 1 does the reward count, 25
// giving 0.25. With neither, no badge is set here.
Owned<SpecialDeal> IAPPopupContext::HandleSale(const QString& product)
{
    const QStringList items = PremiumManager::GetProductItems(product);
    if (items.isEmpty())
        return nullptr;

    auto deal = MakeOwned<Sale>(*this);
    InitSpecialDealCommonProperties(*deal, product);
    deal->ButtonLabel = deal->LocalizedName.value();
    deal->ActionPopup = items.first();
    // A sale's price is the percentage still paid, and its reward the percentage added.
    if (items.first() == u"IAP")
        deal->SetValueBadge(u"GemSale"_s, 0.5);
    else if (deal->Price >= 1)
        deal->SetValueBadge(u"PriceDiscountFormat"_s, 1 - deal->Price * 0.01);
    else if (deal->RewardAmount >= 1)
        deal->SetValueBadge(u"ForFreeFormat"_s, deal->RewardAmount * 0.01);
    return deal;
}

void IAPPopupContext::InitSpecialDealCommonProperties(SpecialDeal& deal, const QString& product)
{
    // Comes first, since the texts and icons are chosen by the name read back from the deal.
    deal.SetProductName(product);
    WriteDealTexts(deal);
    deal.RemainingTime = static_cast<float>(PremiumManager::CurrentRemainingPromotionTime());
    ChooseLooks(deal);
}

void IAPPopupContext::RemakeDealTexts()
{
    if (CurrentSpecialDeal)
        WriteDealTexts(*CurrentSpecialDeal);
}

void IAPPopupContext::WriteDealTexts(SpecialDeal& deal)
{
    const QString product = deal.ProductName;
    const bool abTest = IsInExperiment(u"NewDailyDealTab"_s);
    const DealTexts texts = TextsOfDeal(product, abTest);
    deal.LocalizedName = texts.Name;
    deal.Description = texts.Description;
    deal.MultiplierText = texts.Multiplier;
    deal.HeaderText = Phrase(u"DailyDeal"_s);
    if (abTest)
        ApplyAbTestTexts(deal);
    // Last resort, after TextsOfDeal and the experiment have had their turn.
    if (deal.Description.value().isEmpty())
        deal.Description = PremiumManager::GetProductDescription(product);
}

void IAPPopupContext::ApplyAbTestTexts(SpecialDeal& deal)
{
    // The bundle lives only for this call and serves to work out the worth: a value of 3 goes into
    // the description as 3x, followed by the gems.
    const auto describeAs = [&](const QString& kind, const QString& valuedProduct, double gems) {
        BundleContext bundle(*this);
        bundle.UpdateProductName(valuedProduct);
        const QString value = Format(u"{0}x", bundle.Value.value());
        deal.Description = Format(AbTestPhraseOrDefault(kind + u"Description"_s), value, gems);
        deal.HeaderText = AbTestPhraseOrDefault(kind);
    };

    const QString product = deal.ProductName;
    if (product.startsWith(u"Sale")) {
        describeAs(u"Sale"_s, product, deal.FinalRewardAmount);
        PromoNeedsText = true;
    }
    // Starters are valued under the bare family name: a product StarterBundle2 takes its worth
    // from StarterBundle, while the gems are the deal's own.
    for (const QString& starter : {u"StarterBundle"_s, u"StarterPackage"_s}) {
        if (product.startsWith(starter))
            describeAs(starter, starter, deal.RewardAmount);
    }
}

void IAPPopupContext::ChooseLooks(SpecialDeal& deal)
{
    const QString product = deal.ProductName;
    const DealIcons icons = IconsOfDeal(product, IsInExperiment(u"NewOnScreenOfferIcons"_s));
    deal.Icon = icons.Icon;
    deal.BigIcon = icons.BigIcon;
    IsStarterPack = icons.IsStarterPack;

    const bool isStarterPackage = product.contains(u"StarterPackage");
    if (isStarterPackage || product.contains(u"StarterBundle"))
        PromoNeedsText = true;
    // A name with StarterPackage or StarterBundle asks for text and not for an image; one with Gem
    // or Bundle in it asks for no image even if it has a big icon.
    if (!icons.BigIcon.isEmpty() && !isStarterPackage && !product.contains(u"Bundle") && !product.contains(u"Gem"))
        PromoNeedsImage = true;
}

} // namespace wrenfall
