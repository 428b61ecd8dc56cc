/*
 * Buys through one purchase entry wired to the gem shop, first for a product that the inventory
 * lacks and then for one it holds, and reads the grant callback, the gem balance and the
 * transaction flags right after each click.
 */
#include "ShopFixture.h"

namespace wrenfall {
namespace {

using PurchaseEntryTest = ShopFixture;

TEST_F(PurchaseEntryTest, AQueuedSpendOnAProductThatTheInventoryLacksIsRefusedAndGrantsNothing)
{
    PremiumItemPurchaseContext entry(GemShop());
    entry.NonBlockingPurchases = true;
    int granted = 0;
    entry.SetOnRewardValidatedDelegate([&] { ++granted; });
    // Set beforehand so that a price text left alone can be told from one that was cleared.
    entry.PriceString = u"earlier text"_s;

    entry.SetProductName(u"NoSuchOffer"_s);
    EXPECT_EQ(entry.Price.value(), -1);
    EXPECT_EQ(entry.RewardAmount.value(), -1);
    EXPECT_TRUE(entry.UserBucket.value().isEmpty());
    EXPECT_FALSE(entry.PriceSaleActive);
    EXPECT_EQ(entry.PriceString.value(), u"earlier text") << "the store knows no price for it";
    entry.OnPurchaseClicked();
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(Meta().TransactionPopup);
    EXPECT_FALSE(Meta().TransactionInProgress);

    // One that the inventory holds is granted at once, before the server has heard of it.
    Meta().OnCloseFail();
    entry.SetProductName(u"TimeWarp6"_s);
    entry.OnPurchaseClicked();
    EXPECT_EQ(granted, 1);
    // No time passes after the click, so the gems have to leave the balance within the click
    // itself.
    EXPECT_EQ(Gems(), 100 - entry.Price);
    EXPECT_FALSE(Meta().TransactionInProgress);
    EXPECT_EQ(entry.RewardIdentifier(), u"TimeWarp6|"_s + entry.UserBucket.value());
}

} // namespace
} // namespace wrenfall
