/*
 * Puts each operation through each fault, 9 by 6, and checks that the game and the server end up
 * holding the same. A round notes the server's ledger, scripts the fault on the route, runs the
 * operation, lifts the fault, closes the message and looks at the ledger again before a refresh.
 * All rounds share one player, so each starts from what the one before it left.
 */
#include "backend/BackendTest.h"

#include "model/economy/BlueprintRules.h"
#include "save/BaseStorage.h"
#include "screens/meta/MetaContext.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

using namespace testing;

class Faults : public BackendTest {
protected:
    /// What the server holds of the player that any of the operations below could change.
    QString Ledger()
    {
        const backend::Player player = Record();
        // One text for the whole state, so that two moments compare with a single check and a
        // failure prints both.
        QString ledger =
            Format(u"lore {0} at {1}, gems {2}, level {3}, reward {4};", player.CurrentLore, player.PointsToLore,
                   player.Inventory.PremiumCurrency, player.CoreGame.Level, player.CoreGame.RewardIndex);
        for (const auto& [item, count] : player.Inventory.ItemInventory)
            ledger += Format(u" {0} {1}", item, count);
        for (const auto& [pack, count] : player.Tokens)
            ledger += Format(u" {0} {1}", pack, count);
        for (const auto& [id, blueprint] : player.Blueprints)
            ledger += Format(u" {0}/{1}", id, blueprint.UpgradeLevel);
        // Cool-downs go in as the moment they end and not as the time left, so waiting alone does
        // not change the ledger.
        for (const auto& [type, endMs] : player.CoolDownEndsMs)
            ledger += Format(u" {0} {1}", type, endMs);
        return ledger;
    }

    /// As a player does: closes the message, and asks for the server's word.
    void Recover()
    {
        Ingame::Instance->MetaContext->OnCloseFail();
        MetaManager::Instance->RemoveError();
        // ExpectAgreement wants 0 here, and a failed queued call has just raised the counter.
        timesOutOfSync = 0;
    }
};

TEST_F(Faults, AnOperationWhoseAnswerFailsStallsIsRubbishOrIsLostLeavesBothSidesAgreed)
{
    // The supplies have to last for the rounds in which the server really takes them, although the
    // game hears of a failure.
    PlayAs({.Level = 3,
            .Gems = 100,
            .Lore = 1000,
            .Items = {{u"TimeWarp1"_s, 3}, {u"TokenApprentice"_s, 3}},
            .Blueprints = {{u"Bow"_s, 1, 1, 2}}});
    const QString bow = BlueprintIds(u"Bow"_s).front();
    const QString mentor = Format(u"{0}#{0}", UserId());

    struct Operation {
        const char* Route;
        /// Queued calls are not waited for; the others answer whether they were granted.
        std::function<bool()> Run;
        // Run returns false for a queued call only to fill the place; the loop looks at
        // timesOutOfSync instead.
        bool IsQueued = false;
    };
    const Operation operations[] = {
        {"/updateblueprint",
         [&] {
             const BlueprintTemplate& blueprint = *Meta().GetBlueprints()->At(bow);
             Meta().UpgradeBlueprint(bow, 1, static_cast<int>(BlueprintRules::UpgradeCost(blueprint, 1)));
             return false;
         },
         true},
        {"/useitem",
         [] {
             Meta().UseItem(CORE_GAME, u"TimeWarp1"_s, 1, 0);
             return false;
         },
         true},
        {"/purchaseitem",
         [] {
             const int price = PremiumManager::GetProductPrice(u"TimeWarp1"_s);
             PremiumManager::Instance->ConsumePremiumCurrencyNonBlocking(u"TimeWarp1|Default"_s, 1, price);
             return false;
         },
         true},
        {"/purchaseitem", [this] { return Buy(u"TimeWarp1|Default"_s); }},
        {"/updateboosterpack",
         [this] {
             return Call([](auto done) {
                 Meta().OpenBoosterPackReward(Pack(u"BoosterPack1"_s)->UniqueId, 0, false, {}, done);
             });
         }},
        {"/managefriends", [&] { return Friend(u"Invest"_s, mentor, u"0;0"_s); }},
        {"/resetgame", [this] { return Roll(CORE_GAME, 0); }},
        // The roll above has come through, lost answer and all.
        {"/resetgame", [this] { return Reset(CORE_GAME); }},
        {"/resetmeta", [this] { return Call([](auto done) { Meta().ResetMeta(done, false, false); }); }},
    };

    // What reaches the server although the game hears of a failure.
    NetworkHttpClient passOn;
    // Keeps the calls that were passed on until their responses are in, which the loop waits for
    // before it looks at the ledger.
    std::vector<std::unique_ptr<HttpClient::Call>> lost;
    const auto loseTheAnswer = [&](ScriptedHttp& http, const QString& route) {
        http.On(route, [&](const HttpRequest& request) {
            // The request goes to the real server while the game is told at once that the
            // connection broke, so the server may still be at work when the game has already given
            // up.
            lost.push_back(passOn.Begin(request));
            return HttpResponse{.NetworkError = u"The connection broke"_s};
        });
    };

    struct Fault {
        const char* What;
        std::function<void(ScriptedHttp&, const QString&)> Script;
        bool ReachesServer = false;
    };
    // The fault that lets the server act stands last. The five before it must leave the ledger as
    // it was, so an operation takes effect once, at the end of its rounds, and the roll has come
    // through when the reset needs it.
    const Fault faults[] = {
        {"fails", [](auto& http, const auto& route) { http.On(route, 500, R"({"errorMessage": "broken"})"); }},
        {"stalls", [](auto& http, const auto& route) { http.Stall(route); }},
        {"cannot be reached", [](auto& http, const auto& route) { http.Refuse(route); }},
        {"answers a web page", [](auto& http, const auto& route) { http.On(route, 200, "<html>Gateway</html>"); }},
        {"answers an empty record", [](auto& http, const auto& route) { http.On(route, 200, "{}"); }},
        {"loses the answer of a server that took it", loseTheAnswer, true},
    };

    // Both sides agree before the first fault, so a later difference comes from the rounds
    // themselves.
    ExpectAgreement();
    timesOutOfSync = 0;
    for (const Operation& operation : operations) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(Format(u"{0} {1}", operation.Route, fault.What).toStdString());
            const QString route = ToText(operation.Route);
            const QString before = Ledger();
            fault.Script(Http, route);

            const bool granted = operation.Run();
            // Waited for after the operations that are not queued as well, so that no call is left
            // over for the next round.
            ASSERT_TRUE(PassUntil([] { return !Ingame::Instance->Storage.PendingNonBlockingCalls(); }));
            // A queued call reports through the meta manager, which the fixture listens to in the screens' place.
            if (operation.IsQueued)
                EXPECT_GT(timesOutOfSync, 0);
            else
                EXPECT_FALSE(granted);
            // Lifted before the refresh below, which has to get through to the server.
            Http.Forget(route);
            ASSERT_TRUE(PassUntil([&] {
                return std::ranges::all_of(lost, [](const auto& call) { return call->Response.has_value(); });
            }));

            // The game has undone what it did at once. Where the server did it all the same, the next refresh brings
            // the server's word.
            Recover();
            // After a lost answer the server has changed and the game has not, so agreement can be
            // asked for only after the refresh. In the other rounds the two must agree at once,
            // with nothing changed on the server.
            if (fault.ReachesServer) {
                EXPECT_NE(Ledger(), before);
            } else {
                ExpectAgreement();
                EXPECT_EQ(Ledger(), before);
            }
            ASSERT_TRUE(Refresh());
            ExpectAgreement();
            // Stops at the first round that fails, since the later ones build on the state it
            // leaves.
            ASSERT_FALSE(HasFailure());
        }
    }
}

} // namespace
} // namespace wrenfall
