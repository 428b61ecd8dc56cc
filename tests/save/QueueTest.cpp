/*
 * Drives calls that change the local records at once and reach the server later, and checks what
 * gets sent and what a refusal takes back. The fixture fills the records with known amounts; the
 * tests then make calls through Meta() and Storage(), let time run with Pass, and compare the
 * request bodies with the level, lore and currency on the game's side. A test that wants a refusal
 * or an outdated record for an answer changes the Http routes before it makes its calls. One test
 * works on NonBlockingQueue alone, without storage or server.
 */
#include "engine/data/Json.h"
#include "model/GameModel.h"
#include "model/SaveWrapping.h"
#include "model/records/MetaData.h"
#include "save/server/NonBlockingQueue.h"
#include "save/server/NonBlockingQueueEntry.h"
#include "support/TestStorage.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

using testing::ElementsAre;

struct QueueTest : testing::Test, TestStorage {
    // The bases and the members below are initialised before this body runs, so the item names and
    // the inventory reference can be used here.
    QueueTest()
    {
        Storage().SetMetaData(Storage().DeserializeMeta(
            QString::fromUtf8(MetaJson(R"("Blueprints":{"a":{"UpgradeLevel":1},"b":{"UpgradeLevel":1}},)"))));
        inventory.PremiumCurrency = 100;
        for (const QString& item : {warp, booster, lorePack, rating})
            inventory.Products[item].Reward = 10;
        // Different money tells the two workshops apart when a test checks which one was restored.
        Host.Core = Workshop(1);
        Host.Event = Workshop(2);
        Meta().SetOnOutOfSyncCallback([this](bool) { ++outOfSync; });
        // The acknowledgement is a JSON string including its quotes; the same word without them
        // counts as a refusal.
        Http.On(u"/mobile/"_s, 200, "\"ack\"");
    }

    /// The bodies so far, up to the version.
    QStringList Bodies() const
    {
        // Cutting at the version keeps the expected texts free of the version and of a save that
        // follows it. The match on /mobile/ also takes in GET requests such as loadmeta, which
        // show up as empty strings.
        QStringList bodies;
        for (const HttpRequest& request : Http.Sent(u"/mobile/"_s))
            bodies.append(QString::fromUtf8(request.Body).section(u", Version"_s, 0, 0));
        return bodies;
    }

    // The blueprint has to exist, so a sold one is checked with Contains instead.
    int Level(const QString& id) { return Meta().GetBlueprints()->At(id)->UpgradeLevel; }

    const QString a = u"a"_s;
    const QString b = u"b"_s;
    const QString warp = u"TimeWarp1"_s;
    const QString booster = u"ClickBonus1"_s;
    const QString lorePack = u"LorePack1"_s;
    const QString rating = u"RatingReward"_s;
    // Refers to the record held when the fixture was built. A test that installs another one with
    // SetPremiumData reads through Storage() again.
    PremiumInventory& inventory = *Storage().PremiumData();
    int outOfSync = 0;
};

TEST_F(QueueTest, QuickCallsTakeEffectAtOnceAndMergeIntoFewRequests)
{
    // Lore goes 100 - 10 - 5 - 20 + 7 = 72 and the level of a goes 1 + 1 + 2 = 4, before a single
    // request is sent.
    Meta().UpgradeBlueprint(a, 1, 10);
    Meta().UpgradeBlueprint(b, 1, 5);
    Meta().UpgradeBlueprint(*Meta().GetBlueprints()->At(a), 2, 20);
    Meta().SellBlueprint(b, 7);
    // The price is per piece: 100 - 1*3 - 1*4 - 2*3 = 87. The inventory counts the four pieces
    // under X, while the requests keep the full name with the part after the bar.
    Storage().BuyPremiumProductNonBlocking(u"X|Sale"_s, 1, 3, {});
    Storage().BuyPremiumProductNonBlocking(u"X|Sale"_s, 1, 4, {});
    Storage().BuyPremiumProductNonBlocking(u"X|Sale"_s, 2, 3, {});
    Storage().DiscardBoosterPack(u"p"_s, {});

    EXPECT_EQ(Level(a), 4);
    EXPECT_EQ(Meta().GetCurrentLore(), 72);
    EXPECT_EQ(inventory.PremiumCurrency, 87);
    EXPECT_EQ(inventory.ItemInventory.At(u"X"_s), 4);
    Pass(0.9);
    EXPECT_THAT(Bodies(), ElementsAre());
    Pass(2);
    // Calls merge across others made in between: the two upgrades of a become one with count 1 + 2
    // and cost 10 + 20. Purchases merge only at the same price, so the 1 + 2 pieces at 3 stay
    // apart from the one at 4. A merged call keeps the place of its first part.
    EXPECT_THAT(Bodies(),
                ElementsAre(uR"({ActionType: "Upgrade", BlueprintId: "a", UpgradeCount: 3, LoreCost: 30)",
                            uR"({ActionType: "Upgrade", BlueprintId: "b", UpgradeCount: 1, LoreCost: 5)",
                            uR"({ActionType: "Sell", BlueprintId: "b", LoreReward: 7)",
                            uR"({ProductName: "X|Sale", ProductCount: 3, ProductPrice: 3)",
                            uR"({ProductName: "X|Sale", ProductCount: 1, ProductPrice: 4)",
                            uR"({ActionType: "Discard", BoosterTypeId: "p")"));
    EXPECT_EQ(outOfSync, 0);
    EXPECT_EQ(Meta().GetCurrentLore(), 72);
}

TEST_F(QueueTest, NothingMergesIntoARequestInFlight)
{
    Meta().UpgradeBlueprint(a, 1, 10);
    // Once the first request has left, its content is fixed. The equal upgrade that follows needs
    // a request of its own, so the same body appears twice.
    ASSERT_TRUE(PassUntil([&] { return !Bodies().isEmpty(); }));
    Meta().UpgradeBlueprint(a, 1, 10);
    Pass(2);
    EXPECT_THAT(Bodies(), ElementsAre(Bodies().first(), Bodies().first()));
    EXPECT_FALSE(Storage().PendingNonBlockingCalls());
}

TEST_F(QueueTest, AnyAnswerButTheAcknowledgementUndoesTheWholeQueue)
{
    // A bare word, a server error, the right text under the wrong code and a missing connection
    // are all refusals.
    const std::pair<int, QByteArray> refusals[] = {{200, "ack"}, {500, ""}, {404, "\"ack\""}, {0, ""}};
    for (const auto& [code, body] : refusals) {
        SCOPED_TRACE(code);
        Http.On(u"/mobile/"_s, code, body);
        // Without a record the game asks the server what it did; here it finds no connection.
        Http.Refuse(u"/loadmeta"_s);
        const qsizetype sentBefore = Bodies().size();
        const size_t refreshesBefore = Http.Sent(u"/loadmeta"_s).size();
        outOfSync = 0;
        Meta().UpgradeBlueprint(a, 2, 10);
        Meta().SellBlueprint(a, 50);
        // The purchase is undone together with the refused upgrade, yet its callback must not run.
        Storage().BuyPremiumProductNonBlocking(warp, 2, 3, [](auto, const QString&) { FAIL(); });
        Meta().UseItem(CORE_GAME, warp, 1, 0);
        Meta().UseItem(CORE_GAME, booster, 1, 5);
        Meta().UseItem(CORE_GAME, lorePack, 2, 5);
        Meta().UseItem(CORE_GAME, rating, 1, 0);
        // Upgrade and sale alone would give 100 - 10 + 50 = 140, so a higher value shows that the
        // lore packs paid out. Currency is 100 - 2*3 for the purchase, - 5 for the booster, - 2*5
        // for the packs, + 10 from the rating = 89.
        EXPECT_GT(Meta().GetCurrentLore(), 140);
        EXPECT_EQ(inventory.PremiumCurrency, 89);
        Pass(2);

        // The two requests are the refused upgrade and the loadmeta that follows it. The calls
        // queued behind the upgrade are dropped unsent.
        EXPECT_EQ(Bodies().size(), sentBefore + 2);
        EXPECT_EQ(Http.Sent(u"/loadmeta"_s).size(), refreshesBefore + 1);
        EXPECT_EQ(outOfSync, 1);
        EXPECT_EQ(Level(a), 1);
        EXPECT_EQ(Meta().GetCurrentLore(), 100);
        EXPECT_EQ(inventory.PremiumCurrency, 100);
        // Undoing may leave an item's entry in place, as long as its count is zero.
        EXPECT_EQ(std::ranges::count(inventory.ItemInventory.Values(), 0), inventory.ItemInventory.Count());
        EXPECT_TRUE(Storage().IsConnectedProperly());
    }
}

TEST_F(QueueTest, ARefusalRestoresEachWorkshopAsBeforeItsFirstItem)
{
    std::vector<std::shared_ptr<GameModel>> restored;
    Meta().SetOnGameUpdatedFromServerCallback([&](auto core, auto event, float, float, bool force) {
        // A call hands over exactly one of the two workshops, so two calls are needed to restore
        // both.
        EXPECT_TRUE(force && !core != !event);
        restored.push_back(core ? core : event);
        return false;
    });
    Http.On(u"/useitem"_s, 409, "");
    Http.Refuse(u"/loadmeta"_s);
    // This use and the last one merge although only this name has a part after the bar. The
    // request keeps the first name and counts 2.
    Meta().UseItem(CORE_GAME, booster + u"|Sale"_s, 1, 5);
    Meta().UseItem(CORE_GAME, warp, 1, 5);
    Meta().UseItem(u"EventGame"_s, warp, 1, 5);
    Meta().UseItem(CORE_GAME, booster, 1, 5);
    EXPECT_EQ(Host.Core->BonusManager.GetRemainingBonusTime(u"ClickBonus"_s), 1200);
    EXPECT_EQ(Host.Event->TimeWarp, 600);
    Pass(2);

    EXPECT_THAT(
        Bodies(),
        ElementsAre(uR"({ GameType: "CoreGame", ItemName: "ClickBonus1|Sale", ItemCount: 2, ItemPrice: 5)", QString()));
    // The save is the last field of the body, so the text after its label, less the closing brace,
    // is the wrapper's JSON.
    const QString save =
        QString::fromUtf8(Http.Sent(u"/useitem"_s).back().Body).section(u"WrappedSave: "_s, 1).chopped(1);
    const auto sent = UnwrapSave(FromJsonText<SaveWrapper>(save), HashForm::Local, Settings.HashSeed).CoreGame;
    EXPECT_EQ(sent->TimeWarp, 600) << "the server gets the save from before the last use";

    ASSERT_EQ(restored.size(), 2u);
    // Comparing with fresh workshops as JSON shows that no field keeps a trace of the four uses,
    // not even of those that were merged.
    EXPECT_EQ(ToJsonText(*restored[0]), ToJsonText(*Workshop(1)));
    EXPECT_EQ(ToJsonText(*restored[1]), ToJsonText(*Workshop(2)));
}

TEST_F(QueueTest, ARefusalGoesToTheRefusedCallAndNotToTheOneThatSentIt)
{
    // Only the upgrade is refused, by a record where the acknowledgement belongs. The earlier
    // purchase is acknowledged and stays paid, 100 - 3 = 97, while the record's MinVersion is
    // taken over.
    Http.On(u"/updateblueprint"_s, 200, MetaJson(R"("MinVersion":"9",)"));
    Storage().BuyPremiumProductNonBlocking(warp, 1, 3, [](auto, const QString&) { FAIL(); });
    Pass(0.5);
    Meta().UpgradeBlueprint(a, 1, 10);
    Pass(2);

    EXPECT_EQ(inventory.PremiumCurrency, 97);
    EXPECT_EQ(Meta().GetMinVersion(), u"9");
    EXPECT_EQ(Level(a), 1);
}

TEST_F(QueueTest, AnAnswerToAnEarlierRequestKeepsTheCallsMadeSince)
{
    // Sent before the calls below, so the server had heard of none of them.
    const QByteArray before = MetaJson(R"("Blueprints":{"a":{"UpgradeLevel":1},"b":{"UpgradeLevel":1}},)");
    Http.On(u"/saveoptions"_s, 200, before);
    Http.On(u"/loadmeta"_s, 200, before);
    Http.On(u"/loadpremium"_s, 200, R"({"PremiumCurrency":100})");
    Host.Settings->ChangedSinceSave = Host.Settings->ChangedSinceSaveRemote = true;
    Meta().SaveOptions();
    Meta().Refresh();
    Storage().RefreshPremium([&](auto record, const QString&) { Storage().SetPremiumData(record); });

    Meta().UpgradeBlueprint(a, 2, 10);
    Meta().SellBlueprint(b, 7);
    Storage().BuyPremiumProductNonBlocking(warp, 1, 3, {});
    Meta().UseItem(CORE_GAME, lorePack, 1, 5);
    const qint64 lore = Meta().GetCurrentLore();
    // After half a second the calls are still queued and must survive the old records; after 2.5
    // seconds they are acknowledged and must not count twice. Currency is 100 - 3 - 5 = 92 both
    // times.
    for (const double seconds : {0.5, 2.0}) {
        SCOPED_TRACE(seconds);
        Pass(seconds);
        EXPECT_EQ(Level(a), 3);
        EXPECT_FALSE(Meta().GetBlueprints()->Contains(b));
        EXPECT_EQ(Meta().GetCurrentLore(), lore);
        EXPECT_EQ(Storage().PremiumData()->PremiumCurrency, 92);
        EXPECT_EQ(Storage().PremiumData()->ItemInventory.ValueOr(warp), 1);
    }
    EXPECT_EQ(Http.Sent(u"/loadmeta"_s).size(), 1u);
    EXPECT_FALSE(Storage().PendingNonBlockingCalls());
    EXPECT_EQ(outOfSync, 0);
}

/// Takes one lore for each time that it is applied.
struct LoreCall final : NonBlockingQueueEntry {
    bool Apply() override { return true; }
    void Undo() override {}
    // On a record that starts with zero lore, the negative result is the number of calls applied.
    // The inventory is left alone, which lets the test pass null for it.
    void Reapply(MetaData* meta, PremiumInventory*) const override { --meta->CurrentLore; }
    ServerCall Call() const override { return ServerCall(ServerOperations::SELL_BLUEPRINT, u"a"_s, 1); }
};

TEST(Queue, AnAcceptedCallCountsForTheAnswersToRequestsSentBeforeItWasAccepted)
{
    NonBlockingQueue queue;
    const auto loreAfterReapply = [&](int acknowledgementsAtSend) {
        MetaData meta;
        queue.Reapply(acknowledgementsAtSend, &meta, nullptr);
        return meta.CurrentLore;
    };
    queue.Add(std::make_unique<LoreCall>());
    queue.Add(std::make_unique<LoreCall>());
    EXPECT_EQ(loreAfterReapply(0), -2);

    ASSERT_TRUE(queue.Pull());
    // Passing true keeps the accepted entry for answers that are still due. An answer to a request
    // sent at count 0 needs both calls, one sent at count 1 only the second.
    queue.Acknowledge(true);
    EXPECT_EQ(queue.Acknowledgements(), 1);
    EXPECT_EQ(loreAfterReapply(0), -2) << "asked before the server accepted the first";
    EXPECT_EQ(loreAfterReapply(1), -1);

    ASSERT_TRUE(queue.Pull());
    queue.Acknowledge(false);
    EXPECT_EQ(loreAfterReapply(0), -1) << "no request was due when the second was accepted";
    queue.ForgetAcknowledged();
    EXPECT_EQ(loreAfterReapply(0), 0);
}

TEST_F(QueueTest, CallsThatTheGameCannotWaitForAreUndone)
{
    Http.Stall(u"/mobile/"_s);
    Meta().UpgradeBlueprint(a, 1, 10);
    Pass(2);
    Storage().AbandonPendingCalls();
    EXPECT_EQ(Level(a), 1);
    // Runs past the time limit of the stalled request. Its late failure must not undo the upgrade
    // again, which would give 110 lore.
    Pass(30);
    EXPECT_EQ(Meta().GetCurrentLore(), 100);
}

} // namespace
} // namespace wrenfall
