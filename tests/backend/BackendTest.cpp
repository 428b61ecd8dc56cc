/*
 * Drives the game and the backend together and compares what the two hold. The operations of a
 * test go through Call, which starts one and lets time pass until its answer arrives.
 * ExpectAgreement drains the queued calls and then sets the game's managers against the server's
 * record, with timesOutOfSync counting the complaints raised on the way. Ask and DatabaseDump go
 * round the game, to the server itself.
 */
#include "backend/BackendTest.h"

#include "backend/Call.h"
#include "backend/storage/Database.h"
#include "hub/PlatformManager.h"
#include "model/MultiBuyHelper.h"
#include "model/records/Options.h"
#include "save/BaseStorage.h"
#include "screens/meta/MetaContext.h"
#include "shell/Ingame.h"

#include <cmath>
#include <ranges>

namespace wrenfall {
namespace {

/// Without the counts of 0, and in one order.
std::map<QString, int> Counts(const Dictionary<int>& counts)
{
    std::map<QString, int> sorted(counts.begin(), counts.end());
    // A count of 0 and a missing entry mean the same here, so {A: 0, B: 2} has to equal {B: 2}.
    std::erase_if(sorted, [](const auto& entry) { return entry.second == 0; });
    return sorted;
}

QString Describe(const QString& id, const BlueprintTemplate& blueprint)
{
    return Format(u"{0} {1} {2}/{3} {4}", id, blueprint.Name, blueprint.Stage, blueprint.UpgradeLevel,
                  blueprint.StageBaseRevenue);
}

} // namespace

GameModel& BackendTest::Core() { return *Ingame::Instance->CoreModel; }

void BackendTest::TendWorkshop()
{
    GameModel& workshop = Core();
    // The tutorial waits for the screens to count these.
    Ingame::Instance->Options->SpeedUps = Ingame::Instance->Options->Sells = 1;
    // Going backwards offers the money to the latest factories first.
    for (FactoryModel& factory : workshop.Factories | std::views::reverse) {
        if (factory.Level() < 0 || !factory.IsResearched())
            continue;
        if (factory.IsBuilt()) {
            factory.Speedup();
            // Half of the stock is sold, rounded down: of 7 in storage, 3 go and 4 stay for the
            // factories that need them.
            factory.Sell(std::floor(factory.AmountInStorage() / 2));
        }
        const double price = MultiBuyHelper::CalcPrice(1, factory.Template.ConstructionPrice,
                                                       factory.CostIncreaseFactor(), factory.Level());
        // Below level 3 the bare price is enough. From level 3 on, five times the price must be at
        // hand, so an upgrade for 100 waits for 500, which leaves money for factories that are
        // still low.
        if (workshop.HasEnoughMoney(factory.Level() < 3 ? price : price * 5))
            factory.Upgrade(1, price);
    }
}

QString BackendTest::UserId() { return PlatformManager::Instance->UserId(); }

std::shared_ptr<BoosterPackTemplate> BackendTest::Pack(const QString& item)
{
    return PremiumManager::GetBoosterPackForItem(item);
}

QStringList BackendTest::BlueprintIds(const QString& product)
{
    QStringList ids;
    for (const auto& [id, blueprint] : *Meta().GetBlueprints()) {
        if (blueprint->Name == product)
            ids << id;
    }
    return ids;
}

FriendData BackendTest::FriendNamed(QStringView name)
{
    for (const FriendData& candidate : Meta().GetFriends()->Values()) {
        if (candidate.Name == name)
            return candidate;
    }
    return {};
}

void BackendTest::Replay(double secondsAway)
{
    Restart(secondsAway);
    PassUntilRunning();
}

// Both managers report to the one counter, and it is not cleared here. A test that provokes a
// complaint has to set timesOutOfSync back to 0 before it calls ExpectAgreement.
void BackendTest::WatchSync()
{
    const auto count = [this](bool) { ++timesOutOfSync; };
    Meta().SetOnOutOfSyncCallback(count);
    PremiumManager::Instance->SetOnOutOfSyncCallback(count);
}

bool BackendTest::Call(const Operation& operation)
{
    WatchSync();
    // Shared with the callback, because an answer may still come after the wait has been given up
    // and this function has returned.
    const auto outcome = std::make_shared<std::optional<bool>>();
    Ingame::Instance->Running = false;
    operation([outcome](bool success) { *outcome = success; });
    EXPECT_TRUE(PassUntil([&] { return outcome->has_value(); }));
    // The instance is looked up again, since it may have gone while time passed.
    if (Ingame::Instance)
        Ingame::Instance->Running = true;
    // No answer counts as a refusal; the expectation above has then failed already.
    return outcome->value_or(false);
}

bool BackendTest::Refresh()
{
    return Call([](auto done) { Meta().Refresh(done); });
}

bool BackendTest::Buy(const QString& identifier)
{
    return Call([&](auto done) {
        // The shop answers with an error text, and an empty one means that the purchase went
        // through.
        PremiumManager::Instance->ConsumePremiumCurrency(identifier, [done](auto error) { done(error.isEmpty()); });
    });
}

bool BackendTest::Roll(const QString& gameType, int minRewardIndex)
{
    return Call([&](auto done) { Meta().RollResetGame(gameType, minRewardIndex, done); });
}

bool BackendTest::Reset(const QString& gameType, QStringView bonus)
{
    // The bonus sets at most one of the three flags. Another word, such as the default "None",
    // leaves them all false.
    return Call(
        [&](auto done) { Meta().ResetGame(gameType, bonus == u"Skip", bonus == u"Video", bonus == u"Gems", done); });
}

bool BackendTest::Friend(const QString& action, const QString& friendsId, const QString& reward)
{
    return Call([&](auto done) { Meta().ManageFriend(action, friendsId, reward, done); });
}

void BackendTest::ExpectAgreement()
{
    WatchSync();
    Frame();
    ASSERT_TRUE(PassUntil([] { return !Ingame::Instance->Storage.PendingNonBlockingCalls(); }));
    EXPECT_EQ(timesOutOfSync, 0);
    EXPECT_EQ(Ingame::Instance->MetaContext->TransactionMessage.value(), QString());
    EXPECT_EQ(MetaManager::CurrentError(), QString());

    // Read only after the queue has drained. Before that, the game would be ahead of the server by
    // the calls still waiting.
    const backend::Player record = Record();
    const PremiumInventory& inventory = *PremiumManager::Inventory();
    EXPECT_EQ(Lore(), record.CurrentLore);
    EXPECT_EQ(Meta().GetAlltimeLore(), record.AlltimeLore);
    EXPECT_EQ(Meta().GetPointsToLore(), record.LoreRate());
    EXPECT_EQ(Gems(), record.Inventory.PremiumCurrency);
    EXPECT_EQ(Counts(inventory.ItemInventory), Counts(record.Inventory.ItemInventory));
    EXPECT_EQ(Counts(inventory.PersistentBonuses), Counts(record.Inventory.PersistentBonuses));
    EXPECT_EQ(Core().Score.Level(), record.CoreGame.Level);
    EXPECT_EQ(Core().Score.Points.Value(), record.CoreGame.Points);

    // Compared from the game's side, since the server may hold tokens for a pack that is not on
    // show at the moment.
    const BoosterPackMap packs = Meta().GetCurrentBoosterPacks().value();
    for (const auto& [typeId, pack] : packs)
        EXPECT_EQ(pack->Tokens, record.Tokens.ValueOr(typeId)) << typeId.toStdString();

    // Lists rather than sets, so the two sides must agree on the order of the blueprints as well
    // as on their content.
    QStringList shown;
    QStringList stored;
    for (const auto& [id, blueprint] : *Meta().GetBlueprints())
        shown << Describe(id, *blueprint);
    for (const auto& [id, blueprint] : record.Blueprints)
        stored << Describe(id, blueprint);
    EXPECT_EQ(shown, stored);
}

HttpResponse BackendTest::Ask(const QByteArray& method, const QString& path, const QByteArray& body,
                              std::optional<Dictionary<QString>> headers)
{
    // Only absent headers are filled in. An empty dictionary is kept as it is, which sends a
    // request that names no player.
    if (!headers)
        headers = {{u"userid"_s, UserId()}, {u"gameauthtoken"_s, PlatformManager::Instance->GameAuthToken()}};
    (*headers)[u"Content-Type"_s] = u"application/json"_s;
    // The response is read right after Settle, which must leave the call finished, because value()
    // throws when there is none.
    const auto call = Http.Begin({method, Server.Url() + path, *headers, body});
    Http.Settle();
    return call->Response.value();
}

QStringList BackendTest::DatabaseDump()
{
    QStringList rows;
    Http.Settle();
    // The rows are captured by reference, so the work has to be done by the time Run returns.
    Server.Run([&](const backend::Call& call) {
        for (const auto& table : call.Database.Run("SELECT name FROM sqlite_master WHERE type = 'table'")) {
            // SQL takes no parameter in the place of a table name, so the name is put into the
            // text. It comes from the database's own list of tables.
            for (const auto& row : call.Database.Run(qUtf8Printable(u"SELECT * FROM "_s + table.front())))
                rows << row.join(u'|');
        }
    });
    return rows;
}

} // namespace wrenfall
