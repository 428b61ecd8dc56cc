/*
 * Plays through purchases, upgrades, sales and gifts in the running game and checks that it and
 * the backend end up with the same amounts. Many calls are queued: the game shows their effect
 * first and the server confirms later, which is why ExpectAgreement, PassUntil or a refresh stands
 * before a final comparison. Other operations report through a callback, and Call waits for it.
 * The last cases cover rewards that reach the server from outside and acknowledgements that arrive
 * damaged.
 */
#include "backend/BackendTest.h"

#include "model/MultiBuyHelper.h"
#include "model/economy/BlueprintRules.h"
#include "model/records/Options.h"
#include "platform/ads/OfferWall.h"
#include "save/BaseStorage.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

#include <QCoreApplication>

namespace wrenfall {
namespace {

using namespace testing;

// Adds shortcuts that look blueprints and stock up anew on each call, so they show the game's
// state at that moment and need an id that still exists.
class Trade : public BackendTest {
protected:
    static BlueprintTemplate& Blueprint(const QString& id) { return *Meta().GetBlueprints()->At(id); }

    static void Upgrade(const QString& id, int count)
    {
        const BlueprintTemplate& blueprint = Blueprint(id);
        // The price depends on the level at the time of the call, so it is worked out before the
        // upgrade changes that level. The fraction is dropped when it is passed on.
        const double price = MultiBuyHelper::CalcPrice(count, blueprint.BasePrice(), 1.08, blueprint.UpgradeLevel);
        Meta().UpgradeBlueprint(id, count, static_cast<int>(price));
    }

    static int SellReward(const QString& id) { return Blueprint(id).SellReward(Meta().GetPointsToLore()); }
    static int Stock(const QString& item) { return PremiumManager::GetInventoryCount(item); }
};

TEST_F(Trade, BlueprintsAreUnlockedUpgradedAndSold)
{
    PlayAs(
        {.Level = 5, .Money = 1e6, .Factories = {{u"Club"_s, 0}}, .Lore = 1000, .Blueprints = {{u"Bow"_s, 1, 1, 3}}});
    const QString club = BlueprintIds(u"Club"_s).front();
    ASSERT_EQ(Blueprint(club).UpgradeLevel, 0);

    // All of these are in the queue together, and those for one blueprint are merged.
    Core().GetFactory(u"Club"_s)->Upgrade(1, 60);
    Upgrade(club, 10);
    Upgrade(club, 1);
    const QStringList bows = BlueprintIds(u"Bow"_s);
    Meta().SellBlueprint(bows[1], SellReward(bows[1]));
    ExpectAgreement();
    // The factory's first upgrade takes the blueprint from 0 to 1, and the merged upgrades add 10
    // and 1, which makes 12.
    EXPECT_EQ(Blueprint(club).UpgradeLevel, 12);

    // Worked out before the sale, while bows[2] can still be asked for its reward. Doubling it
    // assumes that the last two bows are worth the same.
    const qint64 expected = Lore() + 2 * SellReward(bows[2]);
    ASSERT_TRUE(Call([&](auto done) { Meta().SellBlueprints(bows.last(2), 2 * SellReward(bows[2]), done); }));
    EXPECT_EQ(Lore(), expected);
    // One bow went alone and the last two together, so only the first may be left.
    EXPECT_EQ(BlueprintIds(u"Bow"_s), bows.first(1));
    ExpectAgreement();
}

TEST_F(Trade, UpgradesMadeWhileTheOptionsAreOnTheirWayStayUpgraded)
{
    PlayAs({.Level = 5, .Lore = 1000, .Blueprints = {{u"Bow"_s, 1, 1}}});
    const QString bow = BlueprintIds(u"Bow"_s).front();
    // Waits for the calls from the start of the game to finish, so that the count of sent options
    // below begins at rest.
    ASSERT_TRUE(PassUntil([] { return !DrelMain::Instance->HasPendingWork(); }));
    const int level = Blueprint(bow).UpgradeLevel;
    const size_t optionsSent = Http.Sent(u"/saveoptions"_s).size();
    // Flipping the setting makes sure that there is a change to send.
    Ingame::Instance->Options->SetMusic(!Ingame::Instance->Options->Music());
    ASSERT_TRUE(DrelMain::Instance->Saves.Save(true));
    Meta().UpgradeBlueprint(bow, 2, static_cast<int>(BlueprintRules::UpgradeCost(Blueprint(bow), 2)));
    // Follows at once, with no waiting in between, so that both upgrades are made while the save
    // is still under way. Its cost is asked for only after the first upgrade, when the level is
    // already higher.
    Meta().UpgradeBlueprint(bow, 3, static_cast<int>(BlueprintRules::UpgradeCost(Blueprint(bow), 3)));
    const qint64 lore = Lore();
    ASSERT_LT(lore, 1000);

    ExpectAgreement();
    EXPECT_EQ(Lore(), lore);
    EXPECT_EQ(Blueprint(bow).UpgradeLevel, level + 5);
    // Without a request for the options in this span the test would not have met the case it is
    // about.
    EXPECT_GT(Http.Sent(u"/saveoptions"_s).size(), optionsSent);
}

TEST_F(Trade, ASplitUndoesAMerge)
{
    PlayAs({.Gems = 5, .Blueprints = {{u"Plastic"_s, 1, 4}, {u"Plastic"_s, 1, 8}}});
    const QStringList ids = BlueprintIds(u"Plastic"_s);
    // The sum is taken from the two parts, as the merge removes one of them and the merged
    // blueprint has to earn exactly this much.
    const double revenue = Blueprint(ids[0]).CurrentRevenue() + Blueprint(ids[1]).CurrentRevenue();

    ASSERT_TRUE(Call([&](auto done) { Meta().MergeBlueprints(ids[0], ids[1], revenue, done); }));
    ASSERT_EQ(BlueprintIds(u"Plastic"_s), ids.first(1));
    EXPECT_EQ(Blueprint(ids[0]).Stage, 2);
    EXPECT_EQ(Blueprint(ids[0]).CurrentRevenue(), revenue);

    ASSERT_TRUE(Call([&](auto done) { Meta().SplitBlueprint(ids[0], u"SplitBlueprint|Default"_s, done); }));
    const QStringList parts = BlueprintIds(u"Plastic"_s);
    ASSERT_EQ(parts.size(), 2);
    EXPECT_EQ(Blueprint(parts[0]).UpgradeLevel, 4);
    EXPECT_EQ(Blueprint(parts[1]).UpgradeLevel, 8);
    // The split took all 5 gems.
    EXPECT_EQ(Gems(), 0);
    ExpectAgreement();
}

TEST_F(Trade, ASetsBonusCountsOnlyOnceTheGameHasHeardOfIt)
{
    PlayAs({.Lore = 10'000'000, .Blueprints = {{u"Arcade Cabinet"_s}, {u"Field Radio"_s, 1, 91}, {u"Wood"_s}}});
    EXPECT_EQ(PremiumManager::BonusBlueprintCap(), 10);

    Upgrade(BlueprintIds(u"Arcade Cabinet"_s).front(), 90);
    const QString wood = BlueprintIds(u"Wood"_s).back();
    Meta().SellBlueprint(wood, SellReward(wood));
    // The wood was sold at the rate the game knew then. Agreement has to be checked before
    // Refresh, which brings in the new rate, 12.
    ExpectAgreement();

    ASSERT_TRUE(Refresh());
    EXPECT_EQ(Meta().GetPointsToLore(), 12);
}

TEST_F(Trade, ItemsAreBoughtAndUsedFromStockForGemsOrForAVideo)
{
    PlayAs({.Level = 3, .Gems = 100, .AlltimeLore = 999'999, .Deal = u"TimeWarpSale"_s});
    ASSERT_EQ(PremiumManager::CurrentPromotedProducts(), QStringList{u"TimeWarpSale"_s});

    PremiumManager::Instance->ConsumePremiumCurrencyNonBlocking(u"TimeWarp6|Default|TimeWarpSale"_s, 2, 7);
    Pass(0.1);
    Meta().UseItem(CORE_GAME, u"TimeWarp6"_s, 1, 0);
    Meta().UseItem(CORE_GAME, u"LorePackSmall|Default"_s, 1, 5);
    Meta().UseItem(CORE_GAME, u"LorePackSmall|Default"_s, 1, 5);
    Meta().UseItem(CORE_GAME, u"RatingReward"_s, 1, 0);
    Meta().UseItem(CORE_GAME, u"ClickBonusVideo"_s, 1, 0);
    Meta().UseItem(CORE_GAME, u"ClickBonusVideo"_s, 1, 0);
    ExpectAgreement();
    // Two at the sale price of 7 take 14, two lore packs at 5 take 10, and 10 gems come in, which
    // leaves 86.
    EXPECT_EQ(Gems(), 100 - 14 - 10 + 10);
    // Two were bought and one was used at price 0, that is, from stock.
    EXPECT_EQ(Stock(u"TimeWarp6"_s), 1);

    // The boosters were paid for, so they outlast a game that ends before it has saved.
    Kill();
    Play();
    // Two videos at 600 each make 1200; the margin of 5 allows for the time that passed meanwhile.
    EXPECT_NEAR(Core().BonusManager.GetRemainingBonusTime(CLICK_BONUS), 2 * 600, 5);
    ExpectAgreement();
}

TEST_F(Trade, UpgradesBundlesAndGiftsDeliverWhatTheyList)
{
    PlayAs({.Gems = 1000, .Items = {{u"ClickBonusEffect3"_s, 1}}});
    for (const auto* product :
         {u"PlusFiveDailyGems1", u"BlueprintCapacity0", u"StarterBundle", u"WelcomeGift", u"BoosterPack2SmallBundle"})
        EXPECT_TRUE(Buy(QString::fromUtf16(product) + u"|Default"_s));

    // The terms follow the order of the purchases: 100, 10 and 20 are paid, the gift brings 20,
    // and the pack costs 27, which leaves 863.
    EXPECT_EQ(Gems(), 1000 - 100 - 10 - 20 + 20 - 27);
    EXPECT_EQ(PremiumManager::DailyPremiumCurrency(), 6);
    EXPECT_EQ(PremiumManager::GetBonusLevel(u"BlueprintCapacity"_s), 5);
    EXPECT_EQ(PremiumManager::GetBonusLevel(u"ClickBonusEffect"_s), 5) << "a bundle lowers nothing";
    EXPECT_EQ(Stock(u"TimeWarp6"_s), 2);
    EXPECT_EQ(Pack(u"BoosterPack2"_s)->Tokens, 5);
    ExpectAgreement();

    for (const auto* product : {u"PlusOneDailyGems1", u"WelcomeGift", u"BoosterPack1VIPBundle", u"GemPackageTier1"})
        EXPECT_FALSE(Buy(QString::fromUtf16(product)));
    PlayAs({.VipPoints = 500});
    // The same bundle was refused to the player before, who had no VIP points. The name has the
    // same short form in both calls, so the form was not what got it refused.
    EXPECT_TRUE(Buy(u"BoosterPack1VIPBundle"_s));
}

TEST_F(Trade, GemsComeDailyAndFromTheOfferWall)
{
    PlayAs({.Gems = 0, .Items = {{u"PlusOneDailyGems2"_s, 1}}});
    Replay(2.5 * DAY);
    // Only whole days pay: 2.5 days bring two payments of 3, and half a day remains until the
    // next.
    EXPECT_EQ(Gems(), 6);
    EXPECT_EQ(PremiumManager::EarnedCurrencySinceLastRefresh(), 6);
    EXPECT_NEAR(PremiumManager::TimeToNextFreePremiumCurrency(), DAY / 2, 60);

    // Anyone who has seen an invite link knows the player's id; only the wall's service can sign it.
    const auto complete = [this](const QString& playerId, const QString& signedId, const QString& secret) {
        const QString signature = OfferCompletionSignature(u"wrenfall"_s, signedId, secret);
        return Ask("POST", Format(u"/offerwall/wrenfall/complete?uid={0}&sig={1}", playerId, signature)).Code;
    };
    const QString secret = GameSettings::Instance->OfferWallSecret;
    EXPECT_EQ(Ask("POST", u"/offerwall/wrenfall/complete?uid="_s + UserId()).Code, 403);
    EXPECT_EQ(complete(UserId(), UserId(), secret + u'x'), 403);
    EXPECT_EQ(complete(UserId(), u"someone else"_s, secret), 403);
    EXPECT_EQ(complete(UserId(), UserId(), secret.toUpper()), 403);

    std::vector<int> codes;
    while (codes.size() < 4)
        codes.push_back(complete(UserId(), UserId(), secret));
    EXPECT_THAT(codes, ElementsAre(200, 200, 200, 429));
    // The reward went straight to the server, so the game has to fetch its inventory before it can
    // show it.
    ASSERT_TRUE(Call([](auto done) { PremiumManager::Instance->RefreshInventory([done] { done(true); }); }));
    // The 6 daily gems and three rewards of 10 make 36. Four refused completions came first, yet
    // three were still paid.
    EXPECT_EQ(Gems(), 36) << "a refused completion neither pays nor counts against the day's offers";
}

TEST_F(Trade, QueuedCallsWhoseAcknowledgementIsLostShowWhatTheServerDid)
{
    PlayAs({.Gems = 100, .Lore = 1000, .Blueprints = {{u"Bow"_s, 1, 1}}});
    ASSERT_TRUE(PassUntil([] { return !DrelMain::Instance->HasPendingWork(); }));
    // The server carries each call out, and its acknowledgement is damaged on the way back.
    Http.Between([](const HttpRequest& request, HttpClient& loopback) {
        auto call = loopback.Begin(request);
        // Waits here until the server has answered, so the call has been carried out before its
        // answer is damaged. Only the body is replaced; the code stays as the server gave it.
        while (!call->Response)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (request.Url.contains(u"/updateblueprint") || request.Url.contains(u"/purchaseitem"))
            call->Response->Body = "\"eck\"";
        return call;
    });
    const QString bow = BlueprintIds(u"Bow"_s).back();
    Upgrade(bow, 1);
    ASSERT_TRUE(PassUntil([] { return !Ingame::Instance->Storage.PendingNonBlockingCalls(); }));
    PremiumManager::Instance->ConsumePremiumCurrencyNonBlocking(u"TimeWarp6|Default"_s, 1,
                                                                PremiumManager::GetProductPrice(u"TimeWarp6"_s));
    ASSERT_TRUE(PassUntil([] { return !Ingame::Instance->Storage.PendingNonBlockingCalls(); }));
    // Takes the interference away, so that the calls from here on get their true answers.
    Http.Between({});
    Pass(3);

    // The server's record is the measure, not a fixed number: undoing the change or applying it
    // twice in the game would both show up as a difference.
    const backend::Player record = Record();
    EXPECT_EQ(Gems(), record.Inventory.PremiumCurrency);
    EXPECT_EQ(Lore(), record.CurrentLore);
    EXPECT_EQ(Blueprint(bow).UpgradeLevel, record.Blueprints.At(bow).UpgradeLevel);
}

} // namespace
} // namespace wrenfall
