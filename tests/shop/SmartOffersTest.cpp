/*
 * Checks the offers that the game starts by itself as play time grows, and how they give way to
 * the server's promotions. Each step sets the play time and runs one Update, so the order of the
 * calls matters: the manager remembers earlier offers.
 */
#include "ShopTest.h"

namespace wrenfall {
namespace {

class SmartOffersTest : public ShopTest {
protected:
    SmartOffersTest()
    {
        Configure(R"({"SmartStarterPackStart":100,"SmartStarterPackDuration":50,"FirstSmartPromo":1000,)"
                  R"("NextSmartPromo":500,"DurationSmartPromo":200,"SmartPromoStartAfterResume":3})");
        Host.Core->FTUEManager.CurrentStep = FTUEManager::Step{8};
        Install({.TimeToNextFreePremiumCurrency = 80'000});
    }

    /// The promoted product after a frame of one second at that play time.
    QString OfferAt(double playTime)
    {
        Host.Core->Score.SecondsAfterFirstStart = playTime;
        Premium().Update(1);
        return PremiumManager::CurrentPromotedProducts().value(0);
    }
};

TEST_F(SmartOffersTest, TheStarterPackRunsOnceAndSalesRecur)
{
    // An offer starts once play time has passed its mark: 101 for 100, 1001 for 1000. The sale
    // lasts 200 seconds, and 1001 + 200 + 500 = 1701, so the next one comes at 1702.
    const std::pair<double, QString> timeline[] = {
        {100, ""},  {101, "StarterBundle"}, {150, "StarterBundle"}, {152, ""},
        {1000, ""}, {1001, "GemSale"},      {1200, "GemSale"},      {1202, ""},
        {1701, ""}, {1702, "GemSale"}};
    for (const auto& [playTime, offer] : timeline)
        EXPECT_EQ(OfferAt(playTime), offer) << playTime;

    OfferAt(1300);
    EXPECT_EQ(PremiumManager::CurrentRemainingPromotionTime(), 200) << "an older save must not lengthen the sale";

    Install({.PromotionType = "VeltsPackage", .PromotedProducts = {"StarterPackage"}});
    EXPECT_EQ(OfferAt(1600), "");
    EXPECT_EQ(PremiumManager::CurrentPromotionType(), "");
}

TEST_F(SmartOffersTest, ASaleWaitsForTheServersPromotionAndForAMomentAfterAResume)
{
    for (const char* promotion : {"BoosterSale", "IncomeEvent2"}) {
        Install({.TimeToNextFreePremiumCurrency = 80'000, .PromotedProducts = {promotion}});
        // At this play time a sale would be due, so repeated frames show that it does not push out
        // the server's promotion.
        for (int second = 0; second < 5; ++second)
            EXPECT_EQ(OfferAt(200'000), promotion);
    }

    Premium().ResumeAfterSuspend();
    Install({.TimeToNextFreePremiumCurrency = 80'000});
    const int version = PremiumManager::InventoryVersion;
    // Three frames of a second use up SmartPromoStartAfterResume, and the fourth starts the sale.
    // That start is the one change of version.
    for (const char* offer : {"", "", "", "GemSale"})
        EXPECT_EQ(OfferAt(200'000), offer);
    EXPECT_EQ(PremiumManager::InventoryVersion, version + 1);
}

} // namespace
} // namespace wrenfall
