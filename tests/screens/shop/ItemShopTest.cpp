/*
 * Drives the item shop from its buy buttons and boosters to time warps, upgrades and item texts,
 * and compares the player's own gems and stock, the values that the shop's entries display, and
 * the server's account. A purchase changes gems and stock at once, while the request and its
 * answer follow as Pass lets time run, so checks before and after a Pass look at different stages.
 * Entries refresh when the shop opens and while it stays open. The expected figures count on 100
 * gems and one TimeWarp6 at the start.
 */
#include "ShopFixture.h"
#include "backend/game/Visit.h"
#include "engine/io/Preferences.h"
#include "loca/Localization.h"
#include "model/records/Options.h"
#include "save/RemoteStorage.h"
#include "screens/shop/items/PersistentEntry.h"
#include "screens/shop/items/PremiumTabContextWrapper.h"
#include "screens/shop/items/VideoItemEntry.h"
#include "screens/shop/items/VideoItemReward.h"
#include "screens/shop/video/RewardedVideos.h"
#include "screens/workshop/board/FactoryBaseContext.h"
#include "screens/workshop/expeditions/ExpeditionUnitContext.h"
#include "screens/workshop/factory/FactoryStorageContext.h"
#include "screens/workshop/money/MoneyContext.h"
#include "shell/DrelMain.h"
#include "shop/ItemCatalogue.h"

namespace wrenfall {
namespace {

using ItemShopTest = ShopFixture;

// The price of 140 exceeds the 100 gems held, so the gem shop is told of 140 - 100 = 40 missing
// gems, and neither gems nor stock may change.
TEST_F(ItemShopTest, BuyingWithTooFewGemsOpensTheGemShopWithTheMissingAmount)
{
    PremiumItemPurchaseContext& warp = *Entry("TimeWarp168").PurchaseItemContext;
    warp.OnPurchaseClicked();
    Pass(2);
    EXPECT_TRUE(Meta().PromotionPopup);
    EXPECT_EQ(GemShop().LastPremiumPrice.value(), 140);
    EXPECT_EQ(GemShop().LastPremiumPriceDifference.value(), 40);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Stock("TimeWarp168"), 0);
}

// At 10 gems apiece the two clicks take 100 down to 80 before any answer arrives, and the stock
// goes from 1 to 3. Exactly one request must have gone out after five seconds, and the server must
// agree on 80. Reopening then shows that the result was kept beyond the running game.
TEST_F(ItemShopTest, TwoQuickBuysGoOutAsOneRequestAndSurviveARestart)
{
    Meta().OnItemShopClicked(u"WorkshopItems"_s, {});
    PremiumItemPurchaseContext& warp = *Entry("TimeWarp6").PurchaseItemContext;
    warp.OnPurchaseClicked();
    warp.OnPurchaseClicked();
    EXPECT_EQ(Gems(), 80);
    EXPECT_EQ(Entry("TimeWarp6").CurrentStock.value(), 1) << "the entry follows at its next update";
    Pass(5);
    EXPECT_EQ(Entry("TimeWarp6").CurrentStock.value(), 3);
    EXPECT_EQ(Http.Sent("/purchaseitem").size(), 1u);
    EXPECT_EQ(ServerGems(), 80);

    Reopen();
    EXPECT_EQ(Gems(), 80);
    EXPECT_EQ(Stock("TimeWarp6"), 3);
}

// Separates the stock itself, which changes at once, from CurrentStock, the entry's displayed
// copy. With the shop closed the copy stays at 1 although 2 are owned; opening the shop must
// refresh it before any frame runs.
TEST_F(ItemShopTest, AClosedShopLetsItsEntriesRestWhileTheBoardFollowsAndOpensOnTheirPresentState)
{
    PremiumItemEntry& warp = Entry("TimeWarp6");
    const PremiumTabContext& clicks = *Shop().ClickBoosterTab;
    const PremiumTabContextWrapper& clickButton = *Shop().ClickBoosterTabTimeRemaining;
    ASSERT_EQ(warp.CurrentStock.value(), 1);
    // Takes the text as it is now, so that the later comparisons have the state from before the
    // booster ran.
    const QString inactive = clicks.TabRemainingTime;

    warp.PurchaseItemContext->OnPurchaseClicked();
    Workshop().BonusManager.RemainingBonusTimes[u"ClickBonus"_s] = 600;
    Pass(1.05, 1.05f);
    EXPECT_EQ(Stock("TimeWarp6"), 2);
    EXPECT_EQ(warp.CurrentStock.value(), 1) << "no screen shows the entry";
    EXPECT_EQ(clicks.TabRemainingTime.value(), inactive);
    EXPECT_TRUE(clickButton.QuickAccessActive) << "the board's booster column follows";
    EXPECT_THAT(clickButton.QuickAccessValue.value().toStdString(), testing::HasSubstr("<color=green>"));
    EXPECT_EQ(Shop().PremiumCurrency.value(), 90) << "and so does the top bar";

    Meta().OnItemShopClicked(u"WorkshopItems"_s, {});
    EXPECT_EQ(warp.CurrentStock.value(), 2) << "before the open shop's first frame";
    EXPECT_NE(clicks.TabRemainingTime.value(), inactive);
    warp.PurchaseItemContext->OnPurchaseClicked();
    Pass(0.1);
    EXPECT_EQ(warp.CurrentStock.value(), 3) << "the open shop follows every frame";

    // The video rests with the other entries, and shows from the workshop it can be used in.
    const VideoItemEntry& video = *clicks.VideoItem;
    ASSERT_TRUE(video.CanBeUsed);
    Meta().OnItemShopClosed();
    // CanBeUsed is still true after leaving the workshop because a closed shop does not refresh
    // it; reopening does, and with no workshop shown it turns false.
    Ingame::Instance->SetActiveGameTab(Ingame::META_TAB);
    Pass(0.1);
    EXPECT_TRUE(video.CanBeUsed);
    Meta().OnItemShopClicked(u"WorkshopItems"_s, {});
    EXPECT_FALSE(video.CanBeUsed) << "no workshop shows";
}

// The refusal has to be registered before the click. The purchase is first booked locally, with
// 100 - 10 = 90 gems and a second item, and the 422 answer then undoes both and opens the
// transaction popup.
TEST_F(ItemShopTest, ARefusedBuyGivesBackTheGemsAndTheStock)
{
    Http.On(u"/purchaseitem"_s, 422, R"({"errorMessage": "no"})");
    Entry("TimeWarp6").PurchaseItemContext->OnPurchaseClicked();
    EXPECT_EQ(Gems(), 90);
    EXPECT_EQ(Stock("TimeWarp6"), 2);
    Pass(5);
    EXPECT_EQ(Gems(), 100);
    EXPECT_EQ(Stock("TimeWarp6"), 1);
    EXPECT_TRUE(Meta().TransactionPopup);
}

/// Seconds of that booster in the shown workshop.
double BoosterSeconds(const QString& bonus)
{
    // The model is looked up anew at each call, so the figure belongs to the workshop shown at
    // that moment.
    return Ingame::Instance->GameModel->BonusManager.GetRemainingBonusTime(bonus);
}

// A request made while the stored credit says that a reward is owed asks for confirmation first.
// Declining must pay nothing and keep the credit, so that the same reward can be requested again;
// confirming pays it and deletes the credit.
TEST_F(ItemShopTest, AVideoThatTheServerStillOwesIsPaidOnceConfirmedAndWithoutANewVideo)
{
    Preferences::Instance->SetInt(RemoteStorage::VIDEO_CREDIT, RemoteStorage::VIDEO_OWED);
    const VideoItemEntry& video = *Shop().ClickBoosterTab->VideoItem;
    VideoItemReward& reward = *video.CurrentTabVideoReward.value();
    const double before = BoosterSeconds(u"ClickBonus"_s);

    RewardedVideos::Instance->Request(reward, {}, false);
    ASSERT_TRUE(Meta().GenericConfirmationPopup);
    EXPECT_EQ(Meta().GenericConfirmationMessage.value(), Phrase(u"FreeAdReward"_s));
    Meta().OnDismissGenericConfirmation();
    Pass(0.5);
    EXPECT_EQ(BoosterSeconds(u"ClickBonus"_s), before) << "nothing without the player's yes";
    EXPECT_TRUE(Preferences::Instance->HasKey(RemoteStorage::VIDEO_CREDIT)) << "the credit stays for the next try";

    RewardedVideos::Instance->Request(reward, {}, false);
    Meta().OnConfirmGenericConfirmation();
    Pass(0.5);
    // The rewards of boosters are counted in minutes, hence the factor of 60; the tolerance of 2
    // seconds covers the time that runs off during Pass.
    EXPECT_NEAR(BoosterSeconds(u"ClickBonus"_s) - before, PremiumManager::GetProductReward(video.ItemName) * 60.0, 2);
    EXPECT_FALSE(Preferences::Instance->HasKey(RemoteStorage::VIDEO_CREDIT));
    EXPECT_FALSE(RewardedVideos::HasCredit());
}

// Each booster is used twice: through UseInCurrentTab, which takes one from stock if there is any
// and otherwise charges the gem price, and then through a validated video reward. With a stock of
// 1 the gems stay and the stock becomes 0; with a stock of 0 the price is charged and the stock
// stays at 0.
TEST_F(ItemShopTest, EachBoosterTakesEffectOnTheShownWorkshopFromStockForGemsAndForAVideo)
{
    Ingame::Instance->Options->SetOneClickBuy(true);
    const struct {
        QString Item;
        QString Bonus;
        PremiumTabContext* Tab;
    } cases[] = {{u"ClickBonus15"_s, u"ClickBonus"_s, Shop().ClickBoosterTab},
                 {u"OfflineBonus6"_s, u"OfflineBonus"_s, Shop().OfflineBoosterTab},
                 {u"ResearchBonus1"_s, u"ResearchBonus"_s, Shop().ResearchBoosterTab},
                 {u"VendorBonus1"_s, u"VendorBonus"_s, Shop().VendorBoosterTab},
                 {u"SpeedBonusPremium"_s, u"SpeedBonus"_s, Shop().SpeedBoosterTab}};
    for (const auto& [item, bonus, tab] : cases) {
        SCOPED_TRACE(item.toStdString());
        PremiumItemEntry& entry = Entry(item);
        const int gems = Gems();
        const int stock = Stock(item);
        const int price = entry.GemPrice();
        double before = BoosterSeconds(bonus);
        entry.UseInCurrentTab();
        Pass(0.5);
        EXPECT_NEAR(BoosterSeconds(bonus) - before, PremiumManager::GetProductReward(item) * 60.0, 2);
        EXPECT_EQ(Gems(), stock > 0 ? gems : gems - price);
        EXPECT_EQ(Stock(item), std::max(stock - 1, 0));

        const VideoItemEntry& video = *tab->VideoItem;
        // Measured again, so that the video's minutes are counted apart from those of the item
        // just used.
        before = BoosterSeconds(bonus);
        video.CurrentTabVideoReward.value()->OnRewardValidated();
        Pass(0.5);
        EXPECT_NEAR(BoosterSeconds(bonus) - before, PremiumManager::GetProductReward(video.ItemName) * 60.0, 2);
    }
    // Gives the purchase requests time to reach the server before the two balances are compared.
    Pass(5);
    EXPECT_EQ(ServerGems(), Gems()) << "the server charged what the screens showed";
}

// The factories need vendors first, since a warp pays the skipped minutes times
// TimeWarpIncomePerMinute. TimeWarp6 comes from stock and must bring more than 0.9 of the income
// of 6 * 60 = 360 minutes; TimeWarp1 is paid with gems and skips 60. The factor leaves room for
// small differences between the estimate and the actual gain.
TEST_F(ItemShopTest, ATimeWarpSkipsAheadFromStockAndForGemsAndClosesTheShop)
{
    GameViewContext& view = Ingame::Instance->ActiveView();
    for (FactoryBaseContext* factory : view.FactoryContexts) {
        for (int i = 0; i < 5; ++i)
            factory->StorageContext->QuicklyIncreaseVendors();
    }
    Pass(1);
    Meta().OnItemShopClicked(u"WorkshopItems"_s);
    const double income = Ingame::Instance->ActiveView().VisibleMoney->TimeWarpIncomePerMinute;
    ASSERT_GT(income, 0);

    double money = Workshop().Money;
    Entry("TimeWarp6").UseInCurrentTab();
    // Checked before any time passes: using the warp closes the popup within the call itself.
    EXPECT_FALSE(Meta().ItemShopPopup);
    Pass(0.5);
    EXPECT_GT(Workshop().Money - money, 0.9 * income * 360);
    EXPECT_EQ(Stock("TimeWarp6"), 0);

    Ingame::Instance->Options->SetOneClickBuy(true);
    money = Workshop().Money;
    Entry("TimeWarp1").UseInCurrentTab();
    Pass(0.5);
    EXPECT_GT(Workshop().Money - money, 0.9 * income * 60);
    EXPECT_EQ(Gems(), 100 - PremiumManager::GetProductPrice("TimeWarp1"));
}

// The first use takes the pack in stock and the second pays with gems, so after two uses the
// balance is down by one price, while the lore grows by the full reward both times.
TEST_F(ItemShopTest, ALorePackGrantsItsLoreFromStockAndForGems)
{
    Ingame::Instance->Options->SetOneClickBuy(true);
    const MetaManager& meta = *MetaManager::Instance;
    for (const char* pack : {"LorePackSmall", "LorePackSmall"}) {
        const qint64 lore = meta.GetCurrentLore();
        const int expected = ItemShopContext::CalcLoreForReward(PremiumManager::GetProductReward(pack));
        Entry(pack).UseInCurrentTab();
        Pass(0.5);
        EXPECT_EQ(meta.GetCurrentLore() - lore, expected);
    }
    EXPECT_EQ(Gems(), 100 - PremiumManager::GetProductPrice("LorePackSmall"));
    EXPECT_EQ(Entry("LorePackSmall").CoreButtonInfo.value(),
              Format(u"+{0} lore", ItemShopContext::CalcLoreForReward(20)));
}

// No gems are spent in either case. In the open shop BlinkOutOfStock goes to true and back to
// false within the one call; with the shop closed, the same call opens it at the booster's tab and
// scroll position instead.
TEST_F(ItemShopTest, WithoutStockAnItemBlinksInTheShopAndElsewhereOpensItsTab)
{
    PremiumItemEntry& warp = Entry("TimeWarp24");
    Meta().OnItemShopClicked(u"DailyDeal"_s);
    QList<bool> blinks;
    // addNotifier reports changes and not the present value, so the list starts empty. The
    // returned object must stay alive, as destroying it ends the subscription.
    const QPropertyNotifier blink = warp.BlinkOutOfStock.addNotifier([&] { blinks << warp.BlinkOutOfStock; });
    warp.UseInCurrentTab();
    EXPECT_EQ(blinks, (QList<bool>{true, false}));

    Meta().OnItemShopClosed();
    Entry("ClickBonus60").UseInCurrentTab();
    EXPECT_TRUE(Meta().ItemShopPopup);
    EXPECT_EQ(Meta().ActivePremiumTab.value(), "ClickBooster");
    EXPECT_FLOAT_EQ(Shop().WorkshopTabScrollPos.value(), 0.8f);
    EXPECT_EQ(Gems(), 100);
}

// PercentChange is the growth relative to the owned value: going from 2 to 3 gives (3 - 2) / 2 =
// 0.5. The purchase costs 30 gems, moves the line on to its next product and raises the effect in
// both the tab's text and the workshop's bonus template.
TEST_F(ItemShopTest, APersistentUpgradeRaisesItsMultiplier)
{
    PersistentEntry& upgrade = *Shop().ClickBoosterUpgrade.value();
    ASSERT_EQ(upgrade.ProductName.value(), "ClickBonusEffect2");
    EXPECT_EQ(upgrade.CurrentValue.value(), 2);
    EXPECT_DOUBLE_EQ(upgrade.PercentChange.value(), 0.5);
    EXPECT_EQ(upgrade.Icon.value(), "Sprites/ClickBoost_S_3");

    upgrade.OnPurchaseClicked();
    EXPECT_TRUE(PassUntil([] { return PremiumManager::GetBonusLevel(u"ClickBonusEffect"_s) == 3; }));
    Pass(1);
    EXPECT_EQ(Gems(), 100 - 30);
    EXPECT_EQ(upgrade.ProductName.value(), "ClickBonusEffect3");
    EXPECT_EQ(Shop().ClickBoosterTab->DescriptionArgument.value(), 3);
    EXPECT_EQ(Workshop().BonusManager.BonusTemplates().ValueOr(u"ClickBonus"_s)->BaseEffectAmount(), 3);
}

// The bonus is removed on the server, so the game has to be reopened before it sees the change.
// With nothing owned there is no base for a relative growth; PercentChange must then be 0, and the
// line begins at product 0.
TEST_F(ItemShopTest, ALineWithNothingOwnedGrowsByNothingRatherThanByADivisionByZero)
{
    Server.Edit(playerId, [](const backend::Visit& visit) {
        visit.Player.Inventory.PersistentBonuses.Remove(u"VendorBonusEffect"_s);
    });
    Reopen();
    PersistentEntry& upgrade = *Shop().VendorBoosterUpgrade.value();
    EXPECT_EQ(upgrade.ProductName.value(), "VendorBonusEffect0");
    EXPECT_EQ(upgrade.PercentChange.value(), 0);
}

TEST_F(ItemShopTest, TheSpeedBoostCanBeProlongedUpToTwelveHoursLeft)
{
    for (const auto& [seconds, prolongs] : {std::pair{43'200.0, true}, std::pair{43'201.0, false}}) {
        // Twelve hours are 43,200 seconds. One second is added because Pass lets about one second
        // run off before the check: 43,201 falls to just under the limit and may be prolonged,
        // while 43,202 stays above it and may not.
        Workshop().BonusManager.RemainingBonusTimes[u"SpeedBonus"_s] = seconds + 1;
        Pass(1.05, 1.05f);
        EXPECT_EQ(Shop().SpeedBoostCanBeProlonged.value(), prolongs) << seconds;
    }
}

// The expedition's context outlives the replaced shop, so its TimeWarpContext has to move to the
// new shop's tab; otherwise it would go on following a shop that is no longer shown.
TEST_F(ItemShopTest, ANewLanguageBringsANewShopThatTheExpeditionsFollow)
{
    const ExpeditionUnitContext* expedition = Ingame::Instance->ActiveView().ExpeditionContexts[0];
    ASSERT_TRUE(expedition && expedition->TimeWarpContext);
    // Kept for comparing addresses and not followed once the shop has been recreated.
    const ItemShopContext* old = &Shop();

    Meta().RecreateAfterLanguageChange();
    Pass(1);
    EXPECT_NE(&Shop(), old);
    EXPECT_EQ(expedition->TimeWarpContext->TabContext.value(), Shop().TimeWarpTabForTime.Get());
    EXPECT_FALSE(expedition->TimeWarpContext->QuickAccessValue.value().isEmpty());
}

// The lists are compared in order, so the tab must hold its items from S to XL, with titles and
// icons in the same sequence.
TEST_F(ItemShopTest, TheTimeWarpTabHasFourSizesAndAVideo)
{
    const PremiumTabContext& tab = *Shop().TimeWarpTab;
    QStringList sizes;
    QStringList icons;
    for (const PremiumItemEntry* entry : tab.PremiumItems) {
        sizes << entry->ShortTitle;
        icons << entry->ItemIcon;
    }
    EXPECT_EQ(sizes, (QStringList{"S", "M", "L", "XL"}));
    EXPECT_EQ(icons,
              (QStringList{"Sprites/TimeWarp_S", "Sprites/TimeWarp_M", "Sprites/TimeWarp_L", "Sprites/TimeWarp_XL"}));
    EXPECT_EQ(tab.VideoItem->ItemIcon.value(), "Sprites/TimeWarp_Video");
    EXPECT_EQ(Shop().ClickBoosterTab->VideoItem->EventVideoReward->FullVideoIdentifier(), "Production_PanelEventGame");
}

// The number in a product's name need not be the number shown: OfflineBonusEffect5 has the picture
// ending in 10, and ClickBonusEffect3 promises ×5. Items without a picture give an empty string.
TEST_F(ItemShopTest, TheCatalogueGivesEachItemItsPictureAndItsText)
{
    const std::pair<const char*, const char*> icons[] = {{"TimeWarp24", "Sprites/TimeWarp_L"},
                                                         {"OfflineBonusEffect5", "Sprites/OfflineBoost_S_10"},
                                                         {"PlusOneDailyGems9", "Sprites/10DailyGems"},
                                                         {"SpeedBonusPremium", ""},
                                                         {"PlusFiveDailyGems3", ""}};
    for (const auto& [item, icon] : icons)
        EXPECT_EQ(ItemShopContext::GetIconForItem(item), icon) << item;
    EXPECT_EQ(ItemShopContext::GetLocaForItem("TimeWarp6"), "6-Hour Time Warp");
    EXPECT_EQ(ItemShopContext::GetLocaForItem("ClickBonusEffect3"), "Every Tap Booster gives ×5, for good");
}

TEST_F(ItemShopTest, ABuildWithoutPurchasesOffersOnlyTheVideos)
{
    // The flag is static, so it is shared beyond this test and set back before the first check. It
    // has to be off while the shop is rebuilt; the checks then examine what that rebuild left:
    // videos without items or upgrades, no icon, and a shorter item text.
    DrelMain::IAPEnabled = false;
    Meta().RecreateAfterLanguageChange();
    Pass(1);
    DrelMain::IAPEnabled = true;
    EXPECT_EQ(Shop().TimeWarpTab->PremiumItems.Count(), 0);
    EXPECT_TRUE(Shop().TimeWarpTab->VideoItem);
    EXPECT_EQ(Shop().BoosterUpgrades.Count(), 0);
    EXPECT_EQ(Shop().ClickBoosterUpgrade.value(), nullptr);
    EXPECT_EQ(ItemShopContext::GetIconForItem("TimeWarp1"), "");
    EXPECT_EQ(ItemShopContext::GetLocaForItem("TimeWarp1"), "1-Hour");
}

// Without vendors the workshop earns nothing, so the tab shows +$0 and the item shows no gain at
// all. Five increases in each factory bring an income, after which the same entry shows money,
// whereas TimeWarpTabForTime labels its first item by the hour skipped.
TEST_F(ItemShopTest, TimeWarpsAreValuedByTheIncomeOfTheWorkshopThatTheyWouldSkip)
{
    const PremiumItemEntry& warp = Entry("TimeWarp1");
    EXPECT_EQ(Shop().TimeWarpTabMoney->QuickAccessCoreDefaultValue.value(), "+$0");
    EXPECT_TRUE(warp.CoreButtonInfo.value().isEmpty()) << "nothing to gain, nothing to show";

    for (FactoryBaseContext* factory : Ingame::Instance->ActiveView().FactoryContexts) {
        for (int i = 0; i < 5; ++i)
            factory->StorageContext->QuicklyIncreaseVendors();
    }
    Pass(1);
    EXPECT_THAT(warp.CoreButtonInfo.value().toStdString(), testing::StartsWith("+$"));
    EXPECT_THAT(warp.ShopInfoLabel.value().toStdString(), testing::HasSubstr("\n<color=#76b600>+$"));
    EXPECT_EQ(Shop().TimeWarpTabForTime->PremiumItems[0]->CoreButtonInfo.value(), "<color=green>-1h</color>");
}

} // namespace
} // namespace wrenfall
