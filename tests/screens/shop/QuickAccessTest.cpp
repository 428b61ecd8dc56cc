/*
 * Plays presses, slides and releases on the quick access button of the click booster tab, with
 * game time passing between the steps. How long the button is held decides between opening the
 * shop and opening the panel, and the entry handed to the release decides what is used.
 */
#include "ShopFixture.h"
#include "screens/shop/items/PremiumTabContextWrapper.h"
#include "screens/shop/quick/QuickAccessButton.h"

namespace wrenfall {
namespace {

class QuickAccessTest : public ShopFixture {
protected:
    QuickAccessTest() { button.SetContext(Shop().ClickBoosterTabTimeRemaining); }

    // The label has to be one that the tab carries, since the result of the search is dereferenced
    // unchecked.
    PremiumItemEntry& Size(const QString& label)
    {
        PremiumTabContext& tab = *Shop().ClickBoosterTab;
        return *tab.PremiumItems.Find([&](const PremiumItemEntry& entry) { return entry.ShortTitle == label; });
    }

    QuickAccessButton button;
};

TEST_F(QuickAccessTest, AShortPressOpensTheTabAndUsesNothing)
{
    button.Press();
    // 0.2 s still counts as a short press; the other tests hold for 0.3 s to get the panel.
    Pass(0.2, 0.05f);
    button.Release(nullptr, true);
    EXPECT_TRUE(Meta().ItemShopPopup);
    EXPECT_EQ(Meta().ActivePremiumTab.value(), "ClickBooster");
    EXPECT_EQ(Stock("ClickBonus15"), 1);
    EXPECT_EQ(button.Openness.value(), 0);
}

TEST_F(QuickAccessTest, APanelShowsItsEntriesAsTheyStandAndFollowsThemUntilItHasClosed)
{
    PremiumItemEntry& small = Size("S");
    small.PurchaseItemContext->OnPurchaseClicked();
    Pass(0.5);
    ASSERT_EQ(Stock("ClickBonus15"), 2);
    // The count shown is refreshed only while a panel shows the entry, so it lags behind the stock
    // of 2 here.
    EXPECT_EQ(small.CurrentStock.value(), 1) << "nothing shows the entry";

    button.Press();
    EXPECT_EQ(small.CurrentStock.value(), 2) << "as the panel starts to open";
    Pass(0.3, 0.05f);
    // Bought just before the release, so the third item has to reach the entry while the panel is
    // already on its way out.
    small.PurchaseItemContext->OnPurchaseClicked();
    button.Release(nullptr, false);
    Pass(0.05, 0.05f);
    EXPECT_EQ(small.CurrentStock.value(), 3) << "while the panel closes";
    Pass(0.5);
    EXPECT_EQ(Shop().ClickBoosterTab->OpenPanels, 0);
}

TEST_F(QuickAccessTest, HoldSlideAndReleaseUsesTheItemUnderTheFinger)
{
    const PremiumTabContextWrapper& view = *Shop().ClickBoosterTabTimeRemaining;
    const QString idle = view.QuickAccessValue;
    button.Press();
    Pass(0.3, 0.05f);
    ASSERT_TRUE(button.IsPressed);

    button.Hover(&Size("S"));
    Pass(0.1, 0.05f);
    EXPECT_EQ(view.QuickAccessValue.value(), Size("S").CoreButtonInfo.value());
    EXPECT_TRUE(Size("S").IsSelected);
    button.Release(&Size("S"), false);
    Pass(0.5);
    EXPECT_FALSE(Meta().ItemShopPopup);
    EXPECT_EQ(Stock("ClickBonus15"), 0);
    // The item gives 15 minutes, 900 s; the 2 s of tolerance take in the half second passed since
    // the release.
    EXPECT_NEAR(Workshop().BonusManager.GetRemainingBonusTime(u"ClickBonus"_s), 15 * 60, 2);
    EXPECT_FALSE(Size("S").IsSelected);
    EXPECT_FALSE(Shop().ClickBoosterTab->IsFocused);
}

TEST_F(QuickAccessTest, ReleasingOutsideAfterTheHoldUsesNothingAndOnTheButtonOpensTheShop)
{
    // The round that opens the shop has to come last: nothing closes the popup again, and the
    // other round expects it closed.
    for (const bool onButton : {false, true}) {
        button.Press();
        Pass(0.3, 0.05f);
        button.Hover(&Size("M"));
        button.Hover(nullptr);
        button.Release(nullptr, onButton);
        Pass(0.3, 0.05f);
        EXPECT_EQ(Meta().ItemShopPopup, onButton);
        EXPECT_EQ(Gems(), 100);
        EXPECT_EQ(button.Openness.value(), 0);
    }
}

} // namespace
} // namespace wrenfall
