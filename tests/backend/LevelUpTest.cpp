/*
 * Checks what happens when a workshop levels up: the roll of a reward, the reset that grants it,
 * rerolls, and the conversion of lore. A roll sets a position on the reward scale of the current
 * level, and the reset pays what lies there and clears the position. Because rolls are random,
 * most tests first pin the position on the server with HoldReward and then reset. The last test
 * needs no player and checks the shipped reward tables themselves.
 */
#include "backend/BackendTest.h"

#include "backend/Content.h"
#include "backend/game/Visit.h"
#include "engine/data/Json.h"
#include "engine/io/Assets.h"
#include "model/MultiBuyHelper.h"
#include "model/economy/ResetRewards.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/levelup/MoveAlongContext.h"
#include "screens/workshop/levelup/RewardEntry.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

using namespace testing;
using namespace ResetRewards;

class LevelUp : public BackendTest {
protected:
    /// Rolls, and has the server hold this position instead.
    void HoldReward(int position)
    {
        // The order matters: the roll puts a reward under way, the edit overwrites its position on
        // the server, and the refresh brings that position to the client. A failed ASSERT leaves
        // this helper but not the test that called it.
        ASSERT_TRUE(Roll(CORE_GAME, 0));
        Server.Edit(UserId(), [&](const auto& visit) { visit.Player.CoreGame.RewardIndex = position; });
        ASSERT_TRUE(Refresh());
    }

    static int ShownLore()
    {
        return LoreOnReset(Core().Score.PointsOnReset(), Core().Score.Level(), Meta().GetPointsToLoreWithPremium());
    }

    // Returns false both when the conversion is refused and when no answer comes in time; the
    // optional stays empty until the callback has run.
    bool Convert(bool premium, bool noReset)
    {
        // The workshop plays on while a conversion is under way.
        std::optional<bool> granted;
        Meta().ResetMeta([&](bool success) { granted = success; }, premium, noReset);
        return PassUntil([&] { return granted.has_value(); }) && *granted;
    }
};

TEST_F(LevelUp, EachRewardOfTheScaleIsGrantedAsShown)
{
    // Level 4: lore up to 26, Wood up to 28, gems up to 31, double lore up to 33, and then a token.
    const struct {
        // The upper end of a range belongs to it: 26 still pays lore, 27 already pays Wood, 31
        // still pays gems and 32 already pays double lore.
        int Position, LoreFactor, Gems, WoodBlueprints, Tokens;
    } cases[] = {{26, 1, 0, 0, 0}, {27, 1, 0, 1, 0}, {31, 1, 3, 0, 0}, {32, 2, 0, 0, 0}, {60, 1, 0, 0, 1}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Position);
        // A device of its own gives each case a new player, so nothing granted in one case counts
        // in the next.
        UseDevice(ToText(expected.Position));
        PlayAs({.Level = 4, .Money = 1e10, .Gems = 0, .Deal = u"BonusLoreEvent5"_s});
        HoldReward(expected.Position);
        Frame();
        // What the level-up screen shows of the rolled reward.
        const MoveAlongContext& screen = *Ingame::Instance->ActiveView().GetMoveAlongContext();
        // Kept in a local, because the reset changes the score from which the shown lore is worked
        // out.
        const int lore = screen.LoreOnReset;
        ASSERT_EQ(lore, ShownLore());
        ASSERT_EQ(lore, 113) << "7 points at level 4 and a rate of 15";
        ASSERT_NE(screen.CurrentRewardEntry.value(), nullptr);
        const double shownAmount = screen.CurrentRewardEntry.value()->Amount;

        ASSERT_TRUE(Reset(CORE_GAME));
        EXPECT_EQ(Lore(), lore * expected.LoreFactor);
        EXPECT_EQ(Gems(), expected.Gems);
        // A lore or gem reward shows its amount; the others show none.
        const bool isCounted = expected.WoodBlueprints + expected.Tokens == 0;
        // Expected amounts are 113 at position 26, 3 gems at 31 and 226, twice 113, at 32.
        // Positions 27 and 60 show -1, which means no amount.
        EXPECT_EQ(shownAmount, !isCounted ? -1.0 : expected.Gems > 0 ? Gems() : static_cast<double>(Lore()));
        EXPECT_EQ(BlueprintIds(u"Wood"_s).size(), 1 + expected.WoodBlueprints);
        EXPECT_EQ(Pack(u"TokenApprentice"_s)->Tokens, expected.Tokens);
        EXPECT_EQ(Core().Score.Level(), 5);
        ExpectAgreement();
    }
}

TEST_F(LevelUp, TheResetEmptiesTheWorkshopUnlessItIsSkipped)
{
    // Skip costs all 20 gems and keeps money and factories, without the boost. Video and Gems
    // empty the workshop and leave a boost behind, and None does neither more nor less than empty
    // it.
    const struct {
        QStringView Bonus;
        int Price;
        bool IsBoosted, IsKept;
    } cases[] = {
        {u"None", 0, false, false}, {u"Video", 0, true, false}, {u"Gems", 2, true, false}, {u"Skip", 20, false, true}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Bonus.toString().toStdString());
        UseDevice(expected.Bonus.toString());
        PlayAs({.Level = 5, .Money = 1e13, .Factories = {{u"Bow"_s, 9}}, .Vendors = 3, .Gems = 20});
        // Moves the factory away from its place, so that the check on XPos below shows the layout
        // outliving a reset that tears the factory down.
        Core().GetFactory(u"Bow"_s)->SetPosition(40, Core().GetFactory(u"Bow"_s)->Data.YPos);
        HoldReward(1);
        // The held reward has to survive a restart and an hour away before the reset claims it.
        Replay(HOUR);

        ASSERT_TRUE(Reset(CORE_GAME, expected.Bonus));
        Frame();
        EXPECT_EQ(Gems(), 20 - expected.Price);
        EXPECT_EQ(Core().BonusManager.IsResetBonusActive(), expected.IsBoosted);
        EXPECT_EQ(Core().Money, expected.IsKept ? 1e13 : GameModel::START_MONEY);
        EXPECT_EQ(Core().GetFactory(u"Bow"_s)->IsBuilt(), expected.IsKept);
        EXPECT_EQ(Core().GetFactory(u"Bow"_s)->Data.XPos, 40);
        EXPECT_EQ(Core().AvailableVendors, 3);
        EXPECT_EQ(Core().GetFactory(u"Plastic"_s)->Level(), FactoryModel::LEVEL_NEEDS_BLUEPRINT);
        EXPECT_THAT(Core().Expeditions, Each(Property(&ExpeditionModel::DoesExist, true))) << "from level 6";
        // The value -1 means that no roll is waiting, so the next level needs a new one.
        EXPECT_EQ(Meta().GetCoreRewardIndex(), -1);
        ExpectAgreement();
    }
}

TEST_F(LevelUp, ExpeditionsAskForSpareProductsAndForLessAtHigherLevels)
{
    QSet<QString> inputs;
    // Collects whatever the regular products are made from. Optional products are left out, so
    // what goes into those alone may still be asked for.
    for (const FactoryTemplate& product : backend::Content::Shipped().Products) {
        if (!product.Optional)
            inputs << product.LeftResourceType << product.RightResourceType;
    }
    std::map<int, double> firstNeeds;
    for (const int level : {6, 30, 60}) {
        SCOPED_TRACE(level);
        PlayAs({.Level = level});
        for (const ExpeditionModel& expedition : Core().Expeditions) {
            ASSERT_TRUE(expedition.DoesExist());
            ASSERT_EQ(expedition.Data()->OriginalNeeds.Count(), 2);
            for (const auto& [product, amount] : expedition.Data()->OriginalNeeds) {
                EXPECT_FALSE(inputs.contains(product)) << "a chain's own supply: " << product.toStdString();
                // Each need overwrites the one before, so the last one visited stands for its
                // level in the comparisons below.
                firstNeeds[level] = amount;
            }
        }
    }
    EXPECT_EQ(firstNeeds[6], 30);
    EXPECT_GT(firstNeeds[30], firstNeeds[60]);
    EXPECT_GE(firstNeeds[60], 1);
}

TEST_F(LevelUp, AQuitRightAfterALevelUpAndAPurchaseKeepsBoth)
{
    PlayAs({.Level = 5, .Money = 1e13, .Gems = 20});
    HoldReward(1);
    ASSERT_TRUE(Reset(CORE_GAME));
    ASSERT_EQ(Core().Score.Level(), 6);
    // The rewritten workshop is taken over and saved; the purchase comes while that save runs.
    ASSERT_TRUE(PassUntil([] { return DrelMain::Instance->SaveStarted(); }, 1));
    FactoryModel& factory = *std::ranges::find_if(Core().Factories, &FactoryModel::IsResearched);
    // Upgrade is handed its price, so the test works it out from the factory's current level and
    // makes sure that it can be paid.
    const double price =
        MultiBuyHelper::CalcPrice(1, factory.Template.ConstructionPrice, factory.CostIncreaseFactor(), factory.Level());
    ASSERT_TRUE(Core().HasEnoughMoney(price));
    factory.Upgrade(1, price);
    // These values and the name are copied before the restart, since the reference belongs to the
    // session that ends there. The factory is looked up again by name afterwards.
    const int level = factory.Level();
    const double money = Core().Money;
    const double playTime = Core().Score.SecondsAfterFirstStart;

    const QString name = factory.Template.Name;
    Replay();
    EXPECT_EQ(Core().Score.Level(), 6);
    ASSERT_NE(Core().GetFactory(name), nullptr);
    EXPECT_EQ(Core().GetFactory(name)->Level(), level);
    // Not an exact match, because the workshop may go on earning once it has been restarted.
    EXPECT_GE(Core().Money, money);
    EXPECT_GE(Core().Score.SecondsAfterFirstStart, playTime);
    ExpectAgreement();
}

TEST_F(LevelUp, TooFewPointsAreBankedAndALevelsTokenIsWonOnce)
{
    PlayAs({.Level = 4, .Money = 1e5});
    HoldReward(60);
    ASSERT_TRUE(Reset(CORE_GAME));
    EXPECT_EQ(Core().Score.Level(), 4);
    EXPECT_EQ(Core().Score.Points, 2);
    // In the first test of this fixture position 60 paid level 4's token. Once that token is won,
    // the same position pays double lore.
    EXPECT_EQ(RewardAt(*Meta().GetCoreRewards(), 60), u"DoubleLore");
    ExpectAgreement();
}

TEST_F(LevelUp, ARollFallsAnywhereInItsWindowAndARerollCostsGems)
{
    // A reroll costs 4 gems, so the player starts with 480, enough for all 120. After the first
    // one 476 must be left.
    constexpr int rerolls = 120;
    PlayAs({.Level = 2, .Money = 1e4, .Gems = rerolls * 4});
    ASSERT_TRUE(Roll(CORE_GAME, 60));
    const int first = Meta().GetCoreRewardIndex();
    EXPECT_THAT(first, AllOf(Gt(6), Le(31))) << "3 points reach no further";
    // Rolling again leaves the position as it was, so a free roll cannot be repeated until it
    // falls well.
    ASSERT_TRUE(Roll(CORE_GAME, 0));
    EXPECT_EQ(Meta().GetCoreRewardIndex(), first);

    std::set<int> rolled;
    const auto reroll = [&] { return Call([](auto done) { Meta().RerollResetGame(CORE_GAME, 2, done); }); };
    // Ends early once as many different positions as the window holds have come up. The rerolls
    // must reach both ends, 3 and 27, which makes 25 positions, as many as the first roll has
    // between 7 and 31.
    for (int count = 0; count < rerolls && rolled.size() < WINDOW; ++count) {
        ASSERT_TRUE(reroll());
        rolled.insert(Meta().GetCoreRewardIndex());
        ASSERT_EQ(Gems(), (rerolls - count - 1) * 4);
    }
    EXPECT_EQ(*rolled.begin(), 3);
    EXPECT_EQ(*rolled.rbegin(), 27);
    ExpectAgreement();
}

TEST_F(LevelUp, AResetWhoseAnswerWasLostArrivesWithTheNextRefresh)
{
    PlayAs({.Level = 2, .Money = 1e9});
    HoldReward(1);
    // Posted past the client, which therefore never sees the answer and plays on with the old
    // workshop until the refresh.
    ASSERT_EQ(
        Ask("POST", u"/mobile/resetgame"_s, R"({ActionType: "Reset", GameType: "CoreGame", ResetBonus: "None"})").Code,
        200);
    Pass(5);
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(Core().Money, GameModel::START_MONEY);
    ExpectAgreement();
}

TEST_F(LevelUp, LoreIsConvertedInThreeWays)
{
    // A plain conversion falls from level 40 to 1, the premium one to 10 for 60 gems, and the one
    // without a reset stays at 40 for 150 gems. The player owns exactly 150, enough for the
    // dearest.
    const struct {
        bool Premium, NoReset;
        int Price, Level;
    } cases[] = {{false, false, 0, 1}, {true, false, 60, 10}, {false, true, 150, 40}};

    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Level);
        UseDevice(ToText(expected.Level));
        PlayAs({.Level = 40, .Money = 1e30, .Gems = 150, .Lore = 70, .AlltimeLore = 3473});
        Pass(3);
        ASSERT_TRUE(Convert(expected.Premium, expected.NoReset));
        EXPECT_EQ(Meta().GetPointsToLore(), 13);
        EXPECT_EQ(Gems(), 150 - expected.Price);
        EXPECT_EQ(Lore(), 70);
        EXPECT_EQ(Core().Score.Level(), expected.Level);
        EXPECT_EQ(Core().Money < 1e30, !expected.NoReset);
        EXPECT_EQ(Core().Expeditions.front().DoesExist(), expected.Level >= 6);
        ExpectAgreement();
    }
}

TEST(RewardTables, HoldWhatTheWorldMapPromises)
{
    const auto& content = backend::Content::Shipped();
    const auto drops = FromJsonText<QStringList>(Assets::LoadText(u"tokendrops"_s).value());
    // The loop below reads one drop for each scale, so the two lists must be of equal length.
    ASSERT_EQ(drops.size(), std::ssize(content.LevelRewards.CoreGame));

    for (int index = 0; const RewardScale& scale : content.LevelRewards.CoreGame) {
        SCOPED_TRACE(index + 1);
        EXPECT_THAT(scale, Contains(Pair(_, drops[index++])));
        double chances = 0;
        for (int left = 0; const auto& [right, reward] : scale) {
            // A key is the upper end of its range, and the exchange hands over the previous key as
            // the lower end. With keys 26 and 28 the ranges run from 0 to 26 and from 26 to 28.
            chances += Chance(std::exchange(left, right), right, 41);
            if (KindOf(reward) == Kind::Blueprint)
                content.Product(reward);
        }
        EXPECT_NEAR(chances, 1, 1e-6);
    }
}

} // namespace
} // namespace wrenfall
