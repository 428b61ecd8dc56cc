/*
 * Answers a pick in the gem shop with an offer of a promotional package. `OnPurchase` checks that
 * a promotion is running and that the picked tier has a promotional product, then fills both
 * packages and describes the difference between them. The texts are built again from the same two
 * packages when the language changes.
 */
#include "screens/shop/gems/ConversionPromoContext.h"

#include "engine/Log.h"
#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "loca/Localization.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

/// The digit that ends the product's name, or -1.
int TierOf(const QString& rewardIdentifier)
{
    // "Gems3|x" gives 3. One digit is read, so tiers cannot go beyond 9; a name that does not end
    // in a digit, or a missing separator, gives -1, which `OnPurchase` rejects.
    const qsizetype separator = rewardIdentifier.indexOf(u'|');
    return separator > 0 ? rewardIdentifier[separator - 1].digitValue() : -1;
}

QString PromoProduct(int tier) { return Format(u"ConversionPromoTier{0}", tier); }

} // namespace

ConversionPromoContext::ConversionPromoContext(IAPPopupContext& gemShop) : parentContext(gemShop)
{
    PromotedPackage.Emplace(gemShop);
    // An offer left open while the options switch the language speaks the new one.
    languageChanges = Localization::LanguageChanged.Subscribe([this] {
        // Before the first pick there are no packages to compare.
        if (DefaultPackage.value())
            Describe(false);
    });
}

bool ConversionPromoContext::OnPurchase(const QString& rewardIdentifier)
{
    const auto& packages = parentContext.GemPackages;
    const int tier = TierOf(rewardIdentifier);
    if (PremiumManager::ConversionPromo().isEmpty() || tier < 1 || tier > packages.Count()
        || PremiumManager::GetProductPrice(PromoProduct(tier)) <= 0)
        return false;

    if (minimumPromotedTier <= 0)
        minimumPromotedTier = tier;
    // If the first accepted pick was tier 3, a later pick of tier 1 is offered tier 3 and a pick
    // of tier 4 is offered tier 4.
    const int promotedTier = std::max(tier, minimumPromotedTier);

    // Tiers count from 1, list positions from 0.
    DefaultPackage = packages[tier - 1];
    DefaultPackage->UpdateProduct();
    PromotedPackage->SetProductName(PromoProduct(promotedTier));
    // The bigger offer looks like the package of its own tier.
    PromotedPackage->PackImage = packages[promotedTier - 1]->PackImage.value();
    // Comes last because it reads the reward amounts and names of both packages.
    Describe(true);
    return true;
}

void ConversionPromoContext::Describe(bool logs)
{
    const GemPackageEntry& picked = *DefaultPackage.value();
    const QString header = PremiumManager::ConversionPromo();
    // The texts state the difference, not the totals: 1200 gems against 500 reads as 700 more.
    const QString gems = LocaHelper::AsExponentialString(PromotedPackage->FinalRewardAmount - picked.FinalRewardAmount);
    const QString money =
        PlatformManager::Instance->GetAsRealMoneyDiffString(picked.ProductName, PromotedPackage->ProductName);

    PromoHeader = PhraseOr(header, header);
    PromoText = Phrase(u"ConversionPromoText"_s, gems, money);
    if (logs)
        Log::Info(PromoText.value() + u'\n' + money);
}

} // namespace wrenfall

#include "moc_ConversionPromoContext.cpp"
