/*
 * Plays a random but seeded player through many days on a faulty network and checks that no gems,
 * lore or blueprints are lost or doubled. Each day runs PlaySession with faults on, then
 * ExpectSettled with faults off, then a break. FlakyLink sits between game and server and keeps
 * the figures that ExpectLedger compares with the server's record at the end. The fixture's
 * counters gather what the player tried, so they span all the days.
 */
#include "backend/BackendTest.h"
#include "model/MultiBuyHelper.h"
#include "model/economy/ResetRewards.h"
#include "save/BaseStorage.h"
#include "screens/meta/MetaContext.h"
#include "shell/DataManager.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "soak/FlakyLink.h"
#include "soak/Soak.h"

#include <QElapsedTimer>

#include <iostream>
#include <numeric>

namespace wrenfall {
namespace {

using soak::FlakyLink;
using soak::Holdings;

constexpr int DAYS = 30;
/// Played in each day's session, in seconds of the game's clock.
constexpr double SESSION_SECONDS = 20 * 60;
/// Long enough for a request, its one repetition and both their time-outs.
constexpr double ANSWER_LIMIT = 120;

/// Thirty days of a simple player over a bad network. After each session, once the network is sound and the queue
/// has drained, the game must show what the backend holds, and wait for nothing.
class FlakyBackend : public BackendTest {
protected:
    // Count is the bound for the random choice and no action of its own.
    enum class Action { LevelUp, BuyItem, QueueItem, UseItem, Upgrade, Sell, OpenPack, Invest, Count };

    /// Waits for an answer as a screen does; false when it was refused or never came.
    bool Await(const Operation& operation)
    {
        // Shared with the callback, because an answer may still arrive after this function has
        // given up and returned.
        const auto outcome = std::make_shared<std::optional<bool>>();
        operation([outcome](bool success) { *outcome = success; });
        // Also ends when the game itself is gone. That counts as answered, but without a value, so
        // the result is false.
        const bool answered = PassUntil([&] { return outcome->has_value() || !Ingame::Instance; }, ANSWER_LIMIT);
        EXPECT_TRUE(answered) << "an answer never came";
        return outcome->value_or(false);
    }

    // The upper bound is excluded, so the result can serve as an index: Pick(3) gives 0, 1 or 2.
    int Pick(int count) { return chance.Range(0, count); }

    void Act(Action action)
    {
        // Counts tries, including those that return early because the player lacks the gems or has
        // nothing to act on.
        ++attempts[action];
        switch (action) {
        case Action::LevelUp: LevelUp(); break;
        case Action::BuyItem: BuyItem(); break;
        case Action::QueueItem: {
            const QString product = u"TimeWarp6|Default"_s;
            const int price = PremiumManager::GetProductPrice(u"TimeWarp6"_s);
            if (price > 0 && Gems() >= price) {
                // Added before the outcome is known and kept after a refusal, so the sum is an
                // upper limit for what the server may charge.
                gemsAsked += price;
                PremiumManager::Instance->ConsumePremiumCurrencyNonBlocking(product, 1, price);
            }
            break;
        }
        case Action::UseItem:
            if (PremiumManager::GetInventoryCount(u"TimeWarp6"_s) > 0)
                Meta().UseItem(CORE_GAME, u"TimeWarp6"_s, 1, 0);
            break;
        case Action::Upgrade: UpgradeBlueprint(); break;
        case Action::Sell: SellBlueprint(); break;
        case Action::OpenPack: OpenPack(); break;
        case Action::Invest: Invest(); break;
        case Action::Count: break;
        }
    }

    void LevelUp()
    {
        // Now and then a level-up that only banks the points, so that rolls and resets come often.
        const bool rises = Core().Score.GetLevelAfterReset(false) > Core().Score.Level();
        if (!rises && (Core().Score.PointsOnReset() <= 0 || Pick(4) != 0))
            return;
        if (!Await([](auto done) {
                Meta().RollResetGame(CORE_GAME, ResetRewards::NextMinReward(-1, Core().Score.PointsOnReset()), done);
            }))
            return;
        // A reset is asked for only after its roll was accepted, and only accepted resets count as
        // level-ups.
        const bool withGems = Pick(4) == 0;
        if (Await([&](auto done) { Meta().ResetGame(CORE_GAME, false, Pick(2) == 0, withGems, done); }))
            ++levelUps;
    }

    void BuyItem()
    {
        static const QString products[] = {u"TimeWarp1"_s, u"TimeWarp6"_s, u"LorePackSmall"_s};
        const QString& product = products[Pick(3)];
        const int price = PremiumManager::GetProductPrice(product);
        if (price <= 0 || Gems() < price)
            return;
        gemsAsked += price;
        // Through the game's own door for purchases, which shows the wait indicator while the server is asked.
        Await([&](auto done) {
            DataManager::Instance->ExecuteTransaction(product + u"|Default"_s, true, true, 1, done);
        });
    }

    std::shared_ptr<const BlueprintTemplate> AnyBlueprint(QString* id)
    {
        const auto blueprints = Meta().GetBlueprints();
        if (!blueprints || blueprints->Count() == 0)
            return nullptr;
        // Steps from the beginning to a random entry; the emptiness check above keeps Pick from
        // being asked for one of none.
        auto it = blueprints->begin();
        std::advance(it, Pick(static_cast<int>(blueprints->Count())));
        *id = it->first;
        return it->second;
    }

    void UpgradeBlueprint()
    {
        QString id;
        const auto blueprint = AnyBlueprint(&id);
        if (!blueprint || blueprint->UpgradeLevel < 1)
            return;
        const double price = MultiBuyHelper::CalcPrice(1, blueprint->BasePrice(), 1.08, blueprint->UpgradeLevel);
        // Compares the exact price but sends it cut to a whole number: at a price of 108.9, a
        // player with 108 lore does not buy.
        if (price <= Lore())
            Meta().UpgradeBlueprint(id, 1, static_cast<int>(price));
    }

    void SellBlueprint()
    {
        QString id;
        const auto blueprint = AnyBlueprint(&id);
        // Sells only while another blueprint of the same name remains, so the player does not run
        // out of a kind.
        if (blueprint && BlueprintIds(blueprint->Name).size() > 1)
            Meta().SellBlueprint(id, blueprint->SellReward(Meta().GetPointsToLore()));
    }

    void OpenPack()
    {
        const auto packs = Meta().GetCurrentBoosterPacks();
        if (!packs || packs->IsEmpty())
            return;
        const auto& pack = packs->begin()->second;
        if (!pack->IsCurrent() || pack->Rewards->empty())
            return;
        std::vector<int> hidden;
        for (int slot = 0; slot < std::ssize(*pack->Rewards); ++slot) {
            if ((*pack->Rewards)[slot].IsHidden())
                hidden.push_back(slot);
        }
        if (hidden.empty())
            return;
        // Picks among the hidden slots but passes on the slot's own number: with slots 0 and 2
        // hidden, a pick of 1 opens slot 2.
        const int index = hidden[Pick(static_cast<int>(hidden.size()))];
        const bool withGems = Pick(2) == 0;
        Await([&](auto done) { Meta().OpenBoosterPackReward(pack->UniqueId, index, withGems, {}, done); });
    }

    void Invest()
    {
        const auto friends = Meta().GetFriends();
        if (!friends)
            return;
        for (const FriendData& entry : friends->Values()) {
            // The invitation is the screen's own entry, which the server knows nothing of.
            if (entry.CanInvest && !entry.FriendsId.endsWith(u"_INVITE")) {
                Await([&](auto done) { Meta().ManageFriend(u"Invest"_s, entry.FriendsId, u"None"_s, done); });
                // One investment per action, made with the first friend who allows it.
                return;
            }
        }
    }

    void PlaySession()
    {
        // Makes 1200 / 2 = 600 rounds, of which about a quarter act, so some 150 actions a day.
        // Time spent waiting inside an action is not counted as played.
        for (double played = 0; played < SESSION_SECONDS && !HasFatalFailure(); played += 2) {
            TendWorkshop();
            if (Pick(4) == 0)
                Act(static_cast<Action>(Pick(static_cast<int>(Action::Count))));
            Pass(2, 0.5f);
        }
    }

    /// On a sound network, once the game has nothing left to send.
    void ExpectSettled(int day)
    {
        // Faults must stop first, or the queue might not drain within the limit.
        link->SetSound(true);
        const bool drained = PassUntil(
            [] {
                return !Ingame::Instance->Storage.PendingNonBlockingCalls() && !MetaManager::TransactionInProgress()
                    && !Meta().RefreshInProgress() && !Ingame::Instance->MetaContext->TransactionInProgress.value();
            },
            ANSWER_LIMIT);
        // Leaves only this function; the caller's ASSERT_NO_FATAL_FAILURE is what ends the test.
        ASSERT_TRUE(drained) << "day " << day << ": a call or the wait indicator stays";
        Pass(1);

        // What the game shows is compared with the server's own record, so a spend that was undone
        // or applied on one side alone is noticed.
        const Holdings server = link->Record(UserId());
        const Holdings shown{Gems(), Lore(), static_cast<int>(Meta().GetBlueprints()->Count())};
        EXPECT_EQ(shown.Gems, server.Gems) << "day " << day;
        EXPECT_EQ(shown.Lore, server.Lore) << "day " << day;
        EXPECT_EQ(shown.Blueprints, server.Blueprints) << "day " << day;
        EXPECT_FALSE(Ingame::Instance->MetaContext->TransactionInProgress.value()) << "day " << day;
    }

    /// Quits, is killed or minimised, and is away for some hours.
    void BetweenSessions()
    {
        const double away = chance.Range(1.0f, 20.0f) * HOUR;
        // Faults are back before the break, so the return to the game has to cope with them too.
        link->SetSound(false);
        switch (Pick(3)) {
        case 0: Replay(away); break;
        case 1:
            Kill();
            // The hours pass while no game is running, unlike the last case, where it stays alive.
            Clock.Advance(away);
            Play();
            break;
        default: GoAway(away); break;
        }
    }

    void ExpectLedger(const Holdings& start)
    {
        const FlakyLink::Figures& figures = link->Counts();
        // A request that the server refused must have left the record as it was.
        EXPECT_THAT(figures.RefusedButChanged, testing::IsEmpty());
        Holdings granted;
        for (const auto& [route, change] : figures.Granted)
            granted += change;
        // Acknowledged changes of -30 and +10 gems must leave the record exactly 20 below its
        // start. A larger drop means a charge that nobody acknowledged, a smaller one a change
        // that was lost.
        EXPECT_EQ(link->Record(UserId()) - start, granted) << "the record changed outside acknowledged requests";
        const auto purchases = figures.Granted.find(u"purchaseitem"_s);
        if (purchases != figures.Granted.end()) {
            // Purchases lower the gems, hence the sign. It is a limit and not an equality because
            // gemsAsked also holds refused spends.
            EXPECT_LE(-purchases->second.Gems, gemsAsked) << "more gems were charged than the player spent";
        }
    }

    void Report(double seconds) const
    {
        const FlakyLink::Figures& figures = link->Counts();
        std::cout << "FlakyBackend: " << days << " days, " << figures.Requests << " requests in " << seconds << " s;";
        for (const auto& [fault, count] : figures.Faults)
            std::cout << ' ' << FlakyLink::NameOf(fault) << ' ' << count << ';';
        std::cout << " actions tried "
                  << std::accumulate(attempts.begin(), attempts.end(), 0,
                                     [](int sum, const auto& entry) { return sum + entry.second; })
                  << ", level-ups " << levelUps << '\n';
    }

    // The link takes its seed from the same place, so one seed sets both the player's choices and
    // the faults.
    wrenfall::Random chance{soak::Seed()};
    std::unique_ptr<FlakyLink> link;
    std::map<Action, int> attempts{{Action::LevelUp, 0}};
    qint64 gemsAsked = 0;
    int levelUps = 0;
    // A scale of 0.5 gives 15 days; one of 0.01 gives 0.3, which rounds to 0 and is raised to 1.
    int days = std::max(1, static_cast<int>(std::lround(DAYS* soak::Scale())));
};

TEST_F(FlakyBackend, ThirtyDaysLoseAndDoubleNothing)
{
    QElapsedTimer timer;
    timer.start();
    PlayAs({.Level = 7,
            .Money = 1e9,
            .Gems = 5000,
            .Lore = 20000,
            .Blueprints = {{u"Bow"_s, 1, 1, 4}, {u"Club"_s, 1, 2, 3}},
            .Friends = 3,
            .Event = u"Running"_s});
    // Made only after PlayAs, so the player is set up without faults. The starting record is then
    // read over a sound link, as the ledger needs a reliable base.
    link = std::make_unique<FlakyLink>(Http, Server, soak::Seed());
    link->SetSound(true);
    const Holdings start = link->Record(UserId());
    ASSERT_TRUE(Ingame::Instance->InitEventGame(false));

    for (int day = 1; day <= days && !HasFatalFailure(); ++day) {
        SCOPED_TRACE(day);
        link->SetSound(false);
        PlaySession();
        ASSERT_NO_FATAL_FAILURE(ExpectSettled(day));
        // No break follows the last day, so the ledger is checked against a settled state.
        if (day < days)
            BetweenSessions();
    }
    ExpectLedger(start);
    Report(timer.elapsed() / 1000.0);
    // The game ends while the link it plays over still stands; the link goes afterwards.
    Quit();
    link.reset();
}

} // namespace
} // namespace wrenfall
