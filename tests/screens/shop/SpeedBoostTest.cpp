/*
 * Sets the remaining time of the speed bonus by hand and lets the game run, to see when the popup
 * offers itself, what a video or a bought day adds, and with how many VIP points the request
 * button opens. The offer hangs on a fall through 720 s that happens while the game runs, so the
 * time is set first and then has to pass. Tests that expect the offer wait ten seconds beforehand,
 * since it is held back early in the program.
 */
#include "ShopFixture.h"
#include "screens/shop/speed/BonusEntry.h"
#include "screens/shop/speed/BonusSelectionContext.h"
#include "screens/shop/speed/RequestVIPBoosterButton.h"

namespace wrenfall {
namespace {

class SpeedBoostTest : public ShopFixture {
protected:
    static void SetSpeedSeconds(double seconds)
    {
        Workshop().BonusManager.RemainingBonusTimes[u"SpeedBonus"_s] = seconds;
    }
    /// The speed boost falls from 721 s to below 720 s.
    void RunLow()
    {
        SetSpeedSeconds(721);
        // This short pass lets the game see a time above the limit, about 720.9 s; the next takes
        // it to about 718.9 s, which makes the fall.
        Pass(0.1);
        Pass(2);
    }
};

TEST_F(SpeedBoostTest, ThePopupOffersItselfOnceWhenTheBoostRunsLow)
{
    Pass(10);
    RunLow();
    EXPECT_TRUE(Popups().SpeedBoostPopup);

    Popups().OnCloseAllPopups();
    Pass(2);
    EXPECT_FALSE(Popups().SpeedBoostPopup) << "once for each fall";

    // The time was below 720 s already and 600 s is too, so the limit is not crossed again.
    SetSpeedSeconds(600);
    Pass(1);
    EXPECT_FALSE(Popups().SpeedBoostPopup) << "a boost that starts low never falls";
}

TEST_F(SpeedBoostTest, BehindTheWorldMapTheFallWaitsAndBehindAnotherPopupItIsMissed)
{
    Pass(10);
    Popups().Worldmap = true;
    RunLow();
    EXPECT_FALSE(Popups().SpeedBoostPopup);
    Popups().Worldmap = false;
    // The time already stands near 718.9 s, so no second fall happens here: the popup comes from
    // the one behind the map.
    Pass(0.2);
    EXPECT_TRUE(Popups().SpeedBoostPopup);

    Popups().OnCloseAllPopups();
    Popups().GoalsPopup = true;
    // Lifts the time to 721 s again, so this is a fresh fall and the missing popup is due to the
    // goals alone.
    RunLow();
    Popups().GoalsPopup = false;
    Pass(1);
    EXPECT_FALSE(Popups().SpeedBoostPopup);
}

TEST_F(SpeedBoostTest, ItStaysQuietInTheFirstSecondsOfTheProgram)
{
    Reopen();
    RunLow();
    EXPECT_FALSE(Popups().SpeedBoostPopup);
}

TEST_F(SpeedBoostTest, AVideoActivatesTheSpeedBonusForItsOwnDuration)
{
    BonusEntry& speed = *Ingame::Instance->ActiveView().BonusSelectionContext->SpeedEntry;
    EXPECT_EQ(speed.BonusName.value(), "SpeedBonus");
    SetSpeedSeconds(100);
    speed.OnRewardValidated();
    Pass(0.5);
    // The video adds to what is left and does not replace it: 100 + 14400 = 14500 s.
    EXPECT_NEAR(Workshop().BonusManager.GetRemainingBonusTime(u"SpeedBonus"_s), 100 + 240 * 60, 2);
    // The half second may or may not have sent the save, so either a pending or a sent one will
    // do.
    EXPECT_TRUE(Ingame::Instance->ShouldSave || Http.Sent("/save").size() > 0);
}

TEST_F(SpeedBoostTest, FromTheOpenPopupTheDayOfSpeedIsBoughtAndUsedWithoutOneClickBuy)
{
    Popups().OnVideoIconClicked();
    // With nothing left, the result is the bought day alone, 86400 s.
    SetSpeedSeconds(0);
    Entry("SpeedBonusPremium").UseInCurrentTab();
    Pass(0.5);
    EXPECT_NEAR(Workshop().BonusManager.GetRemainingBonusTime(u"SpeedBonus"_s), 24 * 3600, 2);
    EXPECT_EQ(Gems(), 100 - PremiumManager::GetProductPrice("SpeedBonusPremium"));
}

TEST_F(SpeedBoostTest, ThePopupListsTheSpeedItemsInStockFromItsFirstFrameAndFollowsThemWhileOpen)
{
    PremiumItemEntry& day = Entry("SpeedBonusPremium");
    const int shown = day.CurrentStock;
    day.PurchaseItemContext->OnPurchaseClicked();
    Pass(0.5);
    ASSERT_EQ(Stock("SpeedBonusPremium"), shown + 1);
    EXPECT_EQ(day.CurrentStock.value(), shown) << "nothing shows the entry";

    Popups().OnVideoIconClicked();
    ASSERT_TRUE(Popups().SpeedBoostPopup);
    // No time has passed since the popup opened, so opening it has to refresh the count by itself.
    EXPECT_EQ(day.CurrentStock.value(), shown + 1) << "before the popup's first frame";
    day.PurchaseItemContext->OnPurchaseClicked();
    Pass(0.5);
    EXPECT_EQ(day.CurrentStock.value(), shown + 2) << "the open popup follows";
}

TEST_F(SpeedBoostTest, TheVipRequestOpensFromTheFourthRank)
{
    for (const auto& [points, opens] : {std::pair{1000, false}, std::pair{5000, true}}) {
        PlayAs({.VipPoints = points});
        // Built anew after PlayAs, so that each button belongs to the game of the player under
        // test.
        RequestVIPBoosterButton button;
        Pass(1);
        EXPECT_EQ(button.Interactable.value(), opens) << points;
    }
}

} // namespace
} // namespace wrenfall
