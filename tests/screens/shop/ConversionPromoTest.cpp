/*
 * Checks the gem shop's follow-up offer, which answers a picked gem package with a promoted one,
 * both in the context that chooses the offer and on the way from the shop's pick to the popup. The
 * constructor starts a game, lets time pass and names the running promotion in the shared
 * PremiumManager inventory; with that name cleared, OnPurchase refuses. Both tests reach the
 * contexts through Ingame::Instance.
 */
#include "screens/meta/MetaContext.h"
#include "screens/shop/gems/ConversionPromoContext.h"
#include "screens/shop/gems/IAPPopupContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

class ConversionPromoTest : public testing::Test, public TestGame {
protected:
    ConversionPromoTest()
    {
        Play();
        Pass(1);
        PremiumManager::Inventory()->ConversionPromo = u"BiggerGems"_s;
    }

    static ConversionPromoContext& Promo() { return *Ingame::Instance->MetaContext->ConversionPromoContext; }
    static QString Identifier(int tier) { return Format(u"GemPackageTier{0}|Default", tier); }
};

// The steps share one context, so their order matters: tier 3 comes first and sets the floor, tier
// 2 then still yields ConversionPromoTier3, and tier 4 raises the offer. Identifiers without a
// numeric tier are refused and leave the previous offer standing.
TEST_F(ConversionPromoTest, APickIsOfferedItsOwnTierAndNeverLessThanTheFirstOffered)
{
    ConversionPromoContext& promo = Promo();
    struct Step {
        QString Identifier;
        bool Offered;
        const char* Promoted;
    };
    const Step steps[] = {
        {Identifier(3), true, "ConversionPromoTier3"},  {Identifier(2), true, "ConversionPromoTier3"},
        {Identifier(4), true, "ConversionPromoTier4"},  {u"GemPackageTierX|Default"_s, false, "ConversionPromoTier4"},
        {u"|Default"_s, false, "ConversionPromoTier4"},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(promo.OnPurchase(step.Identifier), step.Offered) << step.Identifier.toStdString();
        EXPECT_EQ(promo.PromotedPackage->ProductName.value(), ToText(step.Promoted)) << step.Identifier.toStdString();
    }
    EXPECT_EQ(promo.PromotedPackage->PackImage.value(), u"GemShopUI/ChestOfGems"_s);
    EXPECT_EQ(promo.DefaultPackage.value()->ProductName.value(), u"GemPackageTier4"_s);
    EXPECT_FALSE(promo.PromoText.value().isEmpty());

    PremiumManager::Inventory()->Products.Remove(u"ConversionPromoTier5"_s);
    EXPECT_FALSE(promo.OnPurchase(Identifier(5)));
    // Tier 3 was accepted above, so this refusal comes from the cleared promotion name.
    PremiumManager::Inventory()->ConversionPromo.clear();
    EXPECT_FALSE(promo.OnPurchase(Identifier(3)));
}

TEST_F(ConversionPromoTest, PickingAPackageOpensTheOfferInItsPlace)
{
    IAPPopupContext& shop = *Ingame::Instance->MetaContext->IAPPopupContext;
    ASSERT_EQ(shop.GemPackages.Count(), 5);
    EXPECT_TRUE(shop.GemPackages[1]->OnPicked());
    EXPECT_TRUE(Ingame::Instance->MetaContext->ConversionPromoPopup);
    Ingame::Instance->MetaContext->OnCloseAllPopups();
    EXPECT_FALSE(Ingame::Instance->MetaContext->ConversionPromoPopup);
}

} // namespace
} // namespace wrenfall
