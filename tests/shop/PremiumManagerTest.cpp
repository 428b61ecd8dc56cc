/*
 * Runs the premium manager against scripted HTTP answers and checks when it refreshes, how spends
 * change the record, and what packages and items are worth and called. Tests put a record in place
 * with Install, or let one arrive through Answer, and then move time so that requests finish.
 * Several checks depend on the moment between a server's answer and the installing of the record
 * it carries.
 */
#include "ShopTest.h"
#include "engine/data/Json.h"
#include "loca/Localization.h"
#include "model/shop/Catalogue.h"
#include "shop/ItemCatalogue.h"

namespace wrenfall {
namespace {

using testing::ElementsAre;
using testing::Pair;

class PremiumManagerTest : public ShopTest {
protected:
    /// Frames of the running game.
    void Play(double seconds)
    {
        // Update runs from the frame loop while this subscription is held, which is for the length
        // of this call.
        const Subscription update = FrameLoop::Instance->EveryFrame([](float elapsed) { Premium().Update(elapsed); });
        Pass(seconds, 0.5f);
    }

    static PremiumInventory WithGems(int gems)
    {
        PremiumInventory inventory = Catalogue::Shipped().StartInventory;
        inventory.PremiumCurrency = gems;
        // Longer than any stretch played here, so the free gems' timer does not cause a refresh of
        // its own.
        inventory.TimeToNextFreePremiumCurrency = 80'000;
        return inventory;
    }

    void Answer(const QString& operation, const PremiumInventory& inventory)
    {
        Http.On(operation, 200, ToJsonText(inventory).toUtf8());
    }

    std::shared_ptr<BoosterPackTemplate> OwnToolsPack()
    {
        // The pack's TokenIcon is what ties items named TokenTools, and the active event's token,
        // to this pack.
        const QByteArray packs = R"("BoosterPacks":{"BoosterPackTools":{"TokenIcon":"TokenTools","Rewards":[]}},)";
        Storage().SetMetaData(FromJsonText<std::shared_ptr<MetaData>>(MetaJson(packs)));
        return Storage().MetaData()->BoosterPacks->At("BoosterPackTools");
    }
};

TEST_F(PremiumManagerTest, RefreshesAtOnceAndThenWhenATimerRunsOutButNotWithinTenSeconds)
{
    Answer("/loadpremium",
           {.TimeToNextFreePremiumCurrency = 80'000, .PromotionType = "Sale", .RemainingPromotionTime = 2});
    // The first refresh brings a promotion of 2 seconds. It has run out well before the 9 are
    // over, yet the next request has to wait for the ten-second limit, so the count stays at 1.
    Play(9);
    EXPECT_EQ(Http.Sent("/loadpremium").size(), 1);
    EXPECT_LT(PremiumManager::CurrentRemainingPromotionTime(), -1);

    Answer("/loadpremium", WithGems(7));
    // The overdue refresh goes out now. Its record has no promotion and a distant gem timer, so
    // the rest of the 600 seconds adds no third request.
    Play(600);
    EXPECT_EQ(Http.Sent("/loadpremium").size(), 2);
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 7);
}

TEST_F(PremiumManagerTest, TheOldUsersRecordDoesNotReachTheNewUser)
{
    Answer("/loadpremium", WithGems(500));
    Premium().RefreshInventory();
    // The user changes while the request is still under way, so its 500 gems arrive for somebody
    // who is gone and must be dropped.
    Premium().NewUser();
    Pass(1);
    EXPECT_EQ(Http.Sent("/loadpremium").size(), 1);
    EXPECT_NE(PremiumManager::CurrentPremiumCurrency(), 500);
}

TEST_F(PremiumManagerTest, ASpendAnswersOnTheOldRecordAndAddsThePacksTokens)
{
    const auto pack = OwnToolsPack();
    PremiumInventory inventory = WithGems(50);
    inventory.Products["Crate"].Items = {"TokenTools", "TimeWarp1", "TokenTools"};
    Install(inventory);
    Answer("/purchaseitem", WithGems(20));

    std::vector<std::pair<QString, int>> answers;
    Premium().ConsumePremiumCurrency("Crate|Default|GemSale", [&](const QString& error) {
        // Notes the balance as the callback sees it: 50 from the old record, although the answer
        // already carries 20.
        answers.emplace_back(error, PremiumManager::CurrentPremiumCurrency());
    });
    Pass(2);

    EXPECT_THAT(answers, ElementsAre(Pair("", 50)));
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 20);
    // The crate lists TokenTools twice, which makes two tokens; the TimeWarp1 between them adds
    // none.
    EXPECT_EQ(pack->Tokens, 2);
}

TEST_F(PremiumManagerTest, ARefusedQueuedSpendIsUndoneAndLeavesAWaitingSpendItsOwnAnswer)
{
    Install(WithGems(50));
    int outOfSync = 0;
    Premium().SetOnOutOfSyncCallback([&](bool) { ++outOfSync; });
    // Tells the two spends apart by their body, so the queued one is refused and the waiting one
    // accepted.
    Http.On("/purchaseitem", [&](const HttpRequest& request) {
        return request.Body.contains("TimeWarp6") ? HttpResponse{400, "no"}
                                                  : HttpResponse{200, ToJsonText(WithGems(47)).toUtf8()};
    });

    QStringList errors;
    Premium().ConsumePremiumCurrencyNonBlocking("TimeWarp6|Default", 2, 10);
    // The queued spend is taken off before the server has answered: 50 - 2 * 10 = 30.
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 30);
    Premium().ConsumePremiumCurrency("TimeWarp1|Default", [&](const QString& error) {
        errors << error;
        // The refusal has given the 20 gems back by the time the waiting spend is answered, and
        // its own new balance of 47 is not yet in place.
        EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 50);
    });
    Pass(10);

    EXPECT_EQ(outOfSync, 1);
    EXPECT_THAT(errors, ElementsAre(""));
    EXPECT_EQ(PremiumManager::CurrentPremiumCurrency(), 47);
    EXPECT_EQ(Http.Sent("/purchaseitem").size(), 2);
}

TEST_F(PremiumManagerTest, APackageIsValuedWithoutTheUpgradesThatThePlayerHasOutgrown)
{
    PremiumInventory inventory{.PersistentBonuses = {{"OfflineBonusEffect", 4}}, .DailyPremiumCurrency = 3};
    inventory.Products = {{"TimeWarp1", {.Price = 3}},
                          {"OfflineBonusEffect2", {.Price = 100}},
                          {"OfflineBonusEffect4", {.Price = 200}},
                          {"PlusOneDailyGems2", {.Price = 400}}};
    inventory.Products["Crate"].Items = {
        "OfflineBonusEffect2", "OfflineBonusEffect4", "TimeWarp1", "PlusOneDailyGems2", "Unpriced", "TimeWarp1"};
    Install(inventory);

    // Two TimeWarp1 at 3 and OfflineBonusEffect4 at 200 make 206. OfflineBonusEffect2 lies below
    // the player's level 4 and PlusOneDailyGems2 below the 3 daily gems, so both are left out, and
    // Unpriced adds nothing. The effect at exactly level 4 keeps its price, though it is listed
    // below with a count of 0.
    EXPECT_EQ(PremiumManager::CalcPackageWorthInGems("Crate"), 206);
    EXPECT_EQ(ToJsonText(PremiumManager::CountPremiumItemsInPackage("Crate")),
              R"({"TimeWarp1":2,"Unpriced":1,"OfflineBonusEffect4":0})");
}

TEST_F(PremiumManagerTest, ItemsHaveTheirIconsAndNamesUntilPurchasesAreSwitchedOff)
{
    const Localization phrases;
    ItemCatalogue items;
    Install(WithGems(0));
    EXPECT_EQ(ItemCatalogue::GetIconForItem("ActiveEventToken"), "");
    OwnToolsPack();

    const std::pair<QString, QString> icons[] = {{"TimeWarp24", "Sprites/TimeWarp_L"},
                                                 {"OfflineBonusEffect5", "Sprites/OfflineBoost_S_10"},
                                                 {"PlusOneDailyGems9", "Sprites/10DailyGems"},
                                                 {"SpeedBonusPremium", ""},
                                                 {"ActiveEventToken", "TokenTools"}};
    for (const auto& [item, icon] : icons)
        EXPECT_EQ(ItemCatalogue::GetIconForItem(item), icon);
    EXPECT_EQ(ItemCatalogue::GetLocaForItem("TimeWarp6"), "6-Hour Time Warp");
    EXPECT_EQ(ItemCatalogue::GetLocaForItem("ClickBonusEffect3"),
              Phrase("BoostEffectUpgradeFormat", Phrase("ClickBonusBonus"), 5));

    // The lookups are static, yet this call changes what they return: the icon is gone and the
    // name falls back to a plain duration.
    items.RemovePremiumItems();
    EXPECT_EQ(ItemCatalogue::GetIconForItem("TimeWarp6"), "");
    EXPECT_EQ(ItemCatalogue::GetLocaForItem("TimeWarp6"), "6-Hour");
}

} // namespace
} // namespace wrenfall
