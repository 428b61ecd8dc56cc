/*
 * Runs the shop in a whole game against a backend that keeps its own count of gems. RefreshedGems
 * asks the server, while CurrentPremiumCurrency reads what the game holds, and the tests use the
 * two to tell a real charge from a local one.
 */
#include "hub/PlatformManager.h"
#include "platform/ads/StandInOfferWall.h"
#include "shop/PremiumManager.h"
#include "shop/ShopServices.h"
#include "support/TestGame.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

class ShopWithBackendTest : public testing::Test, public TestGame {
protected:
    /// The server's own count.
    int RefreshedGems()
    {
        bool isDone = false;
        PremiumManager::Instance->RefreshInventory([&] { isDone = true; });
        EXPECT_TRUE(PassUntil([&] { return isDone; }));
        return PremiumManager::CurrentPremiumCurrency();
    }
};

TEST_F(ShopWithBackendTest, ARunningCampaignComesBackAsThePromotion)
{
    PlayAs({.Deal = "TimeWarpSale"});
    RefreshedGems();
    EXPECT_TRUE(Http.Sent("/loadpremium").back().Url.contains("-TimeWarpSale"));
    EXPECT_THAT(PremiumManager::CurrentPromotedProducts(), testing::Contains("TimeWarpSale"));
}

TEST_F(ShopWithBackendTest, EachSpendChargesOnceAndARefusedOneNotAtAll)
{
    PlayAs({.Gems = 100});
    ASSERT_EQ(RefreshedGems(), 100);
    PremiumManager& premium = *PremiumManager::Instance;
    const int price = PremiumManager::GetProductPrice("TimeWarp6");

    // Two queued items and one waited for make three charges, so a repeated or lost request would
    // show in the balance.
    premium.ConsumePremiumCurrencyNonBlocking("TimeWarp6|Default", 2, price);
    premium.ConsumePremiumCurrency("TimeWarp6|Default", {});
    Pass(5);
    EXPECT_EQ(RefreshedGems(), 100 - 3 * price);

    premium.ConsumePremiumCurrencyNonBlocking("TimeWarp6|Default", 50, price);
    Pass(5);
    // Read without asking for a refresh, so the game must have undone the refused spend of 50
    // items by itself.
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 100 - 3 * price);
    EXPECT_EQ(PremiumManager::GetInventoryCount("TimeWarp6"), 3);
}

TEST_F(ShopWithBackendTest, AnOffersGemsArriveEvenWhenTheWallIsClosedAtOnce)
{
    PlayAs({.Gems = 100});
    ASSERT_EQ(RefreshedGems(), 100);
    StandInOfferWall& wall = *Current()->RootContext()->property("Shop").value<ShopServices*>()->Offers();

    PlatformManager::Instance->OpenOfferWall();
    wall.OnComplete();
    // The wall closes before any time has passed for the reward to arrive, so the gems must not
    // depend on its staying open.
    wall.OnClose();
    Pass(2);
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 100 + PremiumManager::GetProductReward("Offerwall"));
}

} // namespace
} // namespace wrenfall
