/*
 * Plays through the blueprint screen of the meta tab against a test server: its rows, prices,
 * upgrades, sales, merges and booster pack requests. Actions go from a row or the screen to the
 * meta manager and from there to the server, and the rows are built anew when the meta data
 * changes. Some actions show their result at once and take it back if the server refuses, while
 * others wait for the answer, so the tests check the state before and after time passes. The
 * fixture opens the meta tab and runs a frame before each test, since the helpers read the rows of
 * the screen as they stand.
 */
#include "loca/Localization.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/blueprints/BlueprintEntryContext.h"
#include "screens/meta/blueprints/BlueprintRequestContext.h"
#include "screens/meta/blueprints/BlueprintsContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "support/TestGame.h"
#include "support/Tracked.h"

#include "backend/game/Player.h"

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

/// Three wood blueprints, a club of stage 2 beside the one each product starts with, and lore to spend.
class BlueprintsTest : public testing::Test, public TestGame {
protected:
    BlueprintsTest()
    {
        // The two woods given here join the one every product starts with, which makes three; the
        // club of stage 2 joins a starting club of stage 1.
        playerId = PlayAs({.Level = 20,
                           .Factories = {{"Wood", 30}, {"Club", 20}},
                           .Lore = 5000,
                           .Blueprints = {{.Name = u"Wood"_s, .Count = 2}, {.Name = u"Club"_s, .Stage = 2}}});
        Ingame::Instance->SetActiveGameTab(Ingame::META_TAB);
        Frame();
    }

    // Finds this player's record on the test server, to compare it with the local state.
    QString playerId;

    static MetaContext& Meta() { return *Ingame::Instance->MetaContext; }
    static BlueprintsContext& Screen() { return *Meta().BlueprintsContext; }
    static qint64 Lore() { return MetaManager::Instance->GetCurrentLore(); }

    /// The shown rows of a product, in their order.
    static std::vector<BlueprintEntryContext*> Rows(const QString& name)
    {
        // The pointers lead to rows owned by the screen. A rebuild replaces those rows, so ask
        // again after one instead of keeping the pointers.
        std::vector<BlueprintEntryContext*> rows;
        for (BlueprintEntryContext* row : Screen().Blueprints) {
            if (row->Name == name)
                rows.push_back(row);
        }
        return rows;
    }

    // Select works as a switch: calling this for a row that is already selected lets it go. An
    // index beyond the shown rows throws.
    static BlueprintEntryContext& Selected(const QString& name, std::size_t index = 0)
    {
        BlueprintEntryContext& row = *Rows(name).at(index);
        row.Select();
        return row;
    }

    // Reads the manager's data and not the row, whose own level follows only with the next frame.
    static int LevelOf(const QString& id) { return MetaManager::Instance->GetBlueprints()->At(id)->UpgradeLevel; }

    /// As an answer from the server would.
    void Rebuild()
    {
        // A changed version number makes the next frame build the rows again, though no blueprint
        // has changed.
        ++MetaManager::Instance->MetaVersion;
        Frame();
    }

    void ShowSet(const QString& setName)
    {
        // The set is found by its full name; a name that is not in the list would give the index
        // -1.
        Screen().SetActiveSetIndex(static_cast<int>(Screen().SetNames.value().indexOf(setName)));
        Frame();
    }
};

TEST_F(BlueprintsTest, RowsFollowTheFactoriesWithHigherStagesFirstAndTeasersForTheRest)
{
    const auto clubs = Rows(u"Club"_s);
    ASSERT_EQ(clubs.size(), 2);
    EXPECT_EQ(clubs[0]->Stage.value(), u"II"_s);
    EXPECT_TRUE(clubs[0]->SplitAvailable);
    EXPECT_FALSE(clubs[1]->SplitAvailable);
    EXPECT_EQ(Rows(u"Wood"_s).size(), 3);
    EXPECT_TRUE(Rows(u"Wood"_s)[0]->CanSell);

    // A product that was never built shows one teaser, which tells how to unlock it.
    const auto arrows = Rows(u"Arrows"_s);
    ASSERT_EQ(arrows.size(), 1);
    // A teaser has no blueprint behind it, which shows in the level -1 and the null id.
    EXPECT_EQ(arrows[0]->UpgradeLevel.value(), -1);
    EXPECT_EQ(arrows[0]->TeaserText.value(), u"TeaserInfoDefault"_s);
    EXPECT_TRUE(arrows[0]->Id.isNull());
}

TEST_F(BlueprintsTest, EachSetShowsTheIconOfItsAchievement)
{
    const QStringList names = Screen().SetNames;
    const QStringList icons = Screen().SetIcons;
    ASSERT_EQ(names.size(), icons.size());
    // A set name that is missing gives the index -1, for which value returns an empty string, so
    // the comparison fails instead of reading outside the list.
    EXPECT_EQ(icons.value(names.indexOf(u"CopperSetAchievementBonus"_s)), u"Items/BaseProducts/CopperIngots"_s)
        << "not the ore, the first copper product";
    EXPECT_EQ(icons.value(names.indexOf(u"MilitaryGearSetAchievementBonus"_s)),
              u"Items/AdditionalProducts/CombatHelmet"_s);
}

TEST_F(BlueprintsTest, RomanNumeralsEndAtTwenty)
{
    // Numerals cover 1 to 20. Anything outside, including zero and negative numbers, is written in
    // plain digits.
    for (const auto& [number, text] : std::vector<std::pair<int, QString>>{{1, u"I"_s},
                                                                           {4, u"IV"_s},
                                                                           {9, u"IX"_s},
                                                                           {14, u"XIV"_s},
                                                                           {19, u"XIX"_s},
                                                                           {20, u"XX"_s},
                                                                           {21, u"21"_s},
                                                                           {0, u"0"_s},
                                                                           {-3, u"-3"_s}})
        EXPECT_EQ(BlueprintsContext::ToRomanNumber(number), text) << number;
}

TEST_F(BlueprintsTest, ARowIsPricedForItsBuyModeAgainstTheLore)
{
    auto blueprint = std::make_shared<BlueprintTemplate>(BlueprintTemplate{
        .Name = u"Wood"_s, .Stage = 1, .UpgradeLevel = 1, .StageBaseRevenue = 10, .ConstructionPrice = 1000});
    // A lore of 100 lies between the price of one level, 13, and that of ten, 188, so only the buy
    // mode decides whether the row can be upgraded.
    MetaManager::Instance->CurrentMetaData()->CurrentLore = 100;
    // The row is built by hand around a blueprint that the player does not own, so its figures
    // depend only on the values given here.
    BlueprintEntryContext row(Screen(), blueprint, BlueprintFactory{.Name = u"Wood"_s}, nullptr);
    row.UpgradeLevel = 1;
    EXPECT_EQ(blueprint->GetUpgradePrice(), 12);

    row.Update(0);
    EXPECT_EQ(row.UpgradePrice.value(), 13);
    EXPECT_TRUE(row.UpgradeAvailable);
    // No update follows, so the change of mode itself has to bring the new price. Ten levels cost
    // 188 and not 10 times 13, as each level is dearer than the last.
    row.BuyContext->SetCurrentBuyMode(BuyMode::Ten);
    EXPECT_EQ(row.UpgradePrice.value(), 188);
    EXPECT_FALSE(row.UpgradeAvailable);

    row.Upgrade();
    EXPECT_EQ(blueprint->UpgradeLevel, 1) << "refused for want of lore";
    EXPECT_TRUE(Http.Sent(u"updateblueprint"_s).empty());
}

TEST_F(BlueprintsTest, ARowsFiguresAreWrittenAnewInTheLanguageSwitchedTo)
{
    const BlueprintEntryContext& wood = Selected(u"Wood"_s);
    ASSERT_EQ(wood.UpgradedRevenue.value(), u"$1.1/11"_s);
    // No frame runs before the texts are read again, so the switch itself must rewrite them: the
    // decimal point of 1.1 becomes a comma.
    Localization::Instance->SetLanguage(u"German"_s);
    EXPECT_EQ(wood.UpgradedRevenue.value(), u"$1,1/11"_s);
    EXPECT_EQ(wood.CurrentRevenue.value(), u"$1/10"_s);
}

TEST_F(BlueprintsTest, AnUpgradeTakesEffectAtOnceAndOnlyOncePerFrame)
{
    BlueprintEntryContext& wood = Selected(u"Wood"_s);
    const qint64 lore = Lore();
    // Price and level are copied first, because the upgrade changes both.
    const int price = static_cast<int>(wood.UpgradePrice);
    const int level = wood.UpgradeLevel;
    wood.Upgrade();
    // The second call falls into the same frame and must do nothing: one level is gained and one
    // price paid.
    wood.Upgrade();
    EXPECT_EQ(LevelOf(wood.Id), level + 1);
    EXPECT_EQ(Lore(), lore - price);

    Frame();
    EXPECT_EQ(wood.UpgradeLevel.value(), level + 1);
    // The manager's lore falls at once, the server's record only after the request has been
    // answered.
    ASSERT_TRUE(PassUntil([&] { return Server.PlayerRecord(playerId).CurrentLore == lore - price; }));
}

TEST_F(BlueprintsTest, ARefusedUpgradeGivesLevelAndLoreBack)
{
    // The refusal has to be in place before the upgrade sends its request.
    Http.On(u"/updateblueprint"_s, 422, R"({"errorMessage": "That is not the price"})");
    BlueprintEntryContext& wood = Selected(u"Wood"_s);
    const QString id = wood.Id;
    const qint64 lore = Lore();
    wood.Upgrade();
    Frame();
    // The level rises from 1 to 2 before the server has answered; the refusal then brings back
    // both level and lore and opens the transaction popup.
    ASSERT_EQ(LevelOf(id), 2);

    ASSERT_TRUE(PassUntil([&] { return LevelOf(id) == 1; }));
    EXPECT_EQ(Lore(), lore);
    Frame();
    EXPECT_TRUE(Meta().TransactionPopup);
}

TEST_F(BlueprintsTest, ASaleAsksFirstAndTheLastBlueprintOfAProductStays)
{
    BlueprintEntryContext& wood = Selected(u"Wood"_s, 1);
    wood.Sell();
    EXPECT_TRUE(wood.ShowConfirmSell);
    // Selecting the selected row again lets it go and withdraws the question, so a later sale has
    // to ask anew.
    wood.Select();
    EXPECT_FALSE(wood.ShowConfirmSell);
    EXPECT_EQ(Screen().CurrentSelection.value(), nullptr);

    const qint64 lore = Lore();
    // Read before the sale, since the row may be gone afterwards.
    const int reward = wood.SellReward;
    wood.Select();
    wood.Sell();
    // The first call only asks and the second sells. The row leaves the list at once, without a
    // frame in between.
    wood.Sell();
    EXPECT_EQ(Rows(u"Wood"_s).size(), 2);
    EXPECT_EQ(Lore(), lore + reward);
    EXPECT_EQ(Screen().CurrentSelection.value(), nullptr);

    Frame();
    // The rows are fetched for each call, as the earlier sale has changed the list.
    Rows(u"Wood"_s)[1]->Select();
    Rows(u"Wood"_s)[1]->Sell();
    Rows(u"Wood"_s)[1]->Sell();
    Frame();
    ASSERT_EQ(Rows(u"Wood"_s).size(), 1);
    EXPECT_FALSE(Rows(u"Wood"_s)[0]->CanSell);
    EXPECT_FALSE(Rows(u"Wood"_s)[0]->CanBeSelectedForSell);
}

TEST_F(BlueprintsTest, TheEditModeMarksSpareBlueprintsAndSellsThemInOneGo)
{
    Meta().StartBlueprintEditMode();
    for (BlueprintEntryContext* row : Screen().Blueprints)
        EXPECT_FALSE(row->IsDefaultMode);
    // Of three woods one is in use, which leaves two, and of the two clubs only the one of stage 1
    // is spare: 2 + 1 = 3 marks.
    Screen().SelectAllForSell();
    // The workshop uses one of the woods, and the stage-2 club is no spare.
    EXPECT_EQ(Screen().MultiSellCount.value(), 3);

    // A rebuild keeps the marks; another set drops them and the edit mode.
    Rebuild();
    EXPECT_EQ(Screen().MultiSellCount.value(), 3);
    // In edit mode Select switches a row's mark instead of choosing the row. The club is taken
    // out, so only the two woods are sold.
    Rows(u"Club"_s)[1]->Select();
    EXPECT_EQ(Screen().MultiSellCount.value(), 2);

    const qint64 lore = Lore();
    const double reward = Screen().MultiSellReward;
    // As with a single sale, the first call only asks and sends nothing.
    Screen().SellAllSelected();
    EXPECT_TRUE(Screen().ShowConfirmMultiSell);
    EXPECT_TRUE(Http.Sent(u"updateblueprint"_s).empty());
    Screen().SellAllSelected();
    // Unlike a single sale, this one waits for the server: the transaction stays open until the
    // rows are gone and the lore has been paid out.
    EXPECT_TRUE(Meta().TransactionInProgress);
    ASSERT_TRUE(PassUntil([&] { return Rows(u"Wood"_s).size() == 1; }));
    EXPECT_EQ(Lore(), lore + static_cast<qint64>(reward));
    EXPECT_FALSE(Meta().TransactionInProgress);

    ShowSet(u"LeatherSetAchievementBonus"_s);
    EXPECT_FALSE(Meta().BlueprintEditMode);
    EXPECT_EQ(Screen().SetName.value(), u"Leather"_s);
}

TEST_F(BlueprintsTest, AMergeNeedsAPartnerAndGivesTheNextStage)
{
    BlueprintEntryContext& wood = Selected(u"Wood"_s);
    Screen().ExecuteMerge();
    EXPECT_TRUE(Http.Sent(u"updateblueprint"_s).empty()) << "no partner yet";
    EXPECT_FALSE(Meta().TransactionInProgress);

    wood.Merge();
    ASSERT_TRUE(Meta().MergeBlueprintPopup);
    // The chosen wood cannot be its own partner, so two of the three remain.
    EXPECT_EQ(Screen().MergeableBlueprints.Count(), 2);
    EXPECT_EQ(Screen().CurrentMergePreview->CurrentRevenue.value(), u"Pick a partner to see what it earns"_s);
    // While the merge popup is open, Select picks the partner and leaves the first choice as it
    // is.
    Screen().MergeableBlueprints[0]->Select();
    EXPECT_EQ(Screen().CurrentSelection.value(), &wood);
    EXPECT_NE(Screen().CurrentMergeSelection.value(), nullptr);
    EXPECT_EQ(Screen().CurrentMergePreview->Stage.value(), u"II"_s);

    // Cancelled, the partner is let go and nothing is sent.
    Screen().CancelMerge();
    EXPECT_FALSE(Meta().MergeBlueprintPopup);
    EXPECT_EQ(Screen().CurrentMergeSelection.value(), nullptr);
    EXPECT_EQ(Screen().MergeableBlueprints.Count(), 0);
    EXPECT_TRUE(Http.Sent(u"updateblueprint"_s).empty());
    EXPECT_EQ(Rows(u"Wood"_s).size(), 3);

    // The row is still valid after the cancelled merge, because nothing was sent and the rows
    // stayed.
    wood.Merge();
    Screen().MergeableBlueprints[0]->Select();
    Screen().ExecuteMerge();
    EXPECT_FALSE(Meta().MergeBlueprintPopup);
    // Two woods of stage 1 become one of stage 2: 3 - 2 + 1 = 2 rows, with the higher stage first.
    ASSERT_TRUE(PassUntil([&] { return Rows(u"Wood"_s).size() == 2; }));
    EXPECT_EQ(Rows(u"Wood"_s)[0]->Stage.value(), u"II"_s);
    EXPECT_TRUE(Tracked().filter(u"BlueprintMerged"_s).size() == 1);
}

TEST_F(BlueprintsTest, ABlueprintThatHasGoneIsNoLongerSelected)
{
    BlueprintEntryContext& wood = Selected(u"Wood"_s, 2);
    // Sold through the manager and not through the row, so the screen learns of it only from the
    // rebuild and must then drop its selection.
    MetaManager::Instance->SellBlueprint(wood.Id, wood.SellReward);
    Rebuild();
    EXPECT_EQ(Screen().CurrentSelection.value(), nullptr);

    // One that stays is found again in the new rows.
    BlueprintEntryContext& club = Selected(u"Club"_s);
    // Copied because the rebuild replaces the row that club refers to; the selection is then
    // compared by id.
    const QString id = club.Id;
    Rebuild();
    ASSERT_NE(Screen().CurrentSelection.value(), nullptr);
    EXPECT_EQ(Screen().CurrentSelection.value()->Id, id);
    EXPECT_TRUE(Screen().CurrentSelection.value()->IsSelected);
}

TEST_F(BlueprintsTest, TheBackKeyLetsASelectedBlueprintGo)
{
    EXPECT_FALSE(Meta().HandleBackButton()) << "nothing to let go";
    Selected(u"Club"_s);
    ASSERT_NE(Screen().CurrentSelection.value(), nullptr);
    // True tells that the key was used up by letting the selection go; with nothing selected the
    // call returns false.
    EXPECT_TRUE(Meta().HandleBackButton());
    EXPECT_EQ(Screen().CurrentSelection.value(), nullptr);
    EXPECT_FALSE(Meta().HandleBackButton());
}

TEST_F(BlueprintsTest, TheBestBlueprintIsSelectedOnlyWhereTheSetShowsIt)
{
    Screen().SelectBest(u"Club"_s);
    ASSERT_NE(Screen().CurrentSelection.value(), nullptr);
    EXPECT_EQ(Screen().CurrentSelection.value()->Stage.value(), u"II"_s);

    // The club is not part of the leather set, so asking for the best one must leave nothing
    // selected.
    ShowSet(u"LeatherSetAchievementBonus"_s);
    Screen().SelectBest(u"Club"_s);
    EXPECT_EQ(Screen().CurrentSelection.value(), nullptr);
}

TEST_F(BlueprintsTest, OnlyTheHighestVipRankAsksForAPackAndAFailedSaveUndoesIt)
{
    BlueprintRequestContext& request = *Screen().BlueprintRequest;
    EXPECT_FALSE(request.RequestAvailable);
    request.RequestPack();
    EXPECT_TRUE(Ingame::Instance->CoreModel->PremiumBoosterPack.isEmpty());

    // Begins another game with a player of high VIP rank, so the request context is fetched anew
    // below instead of using the one from before.
    PlayAs({.VipPoints = 6000});
    Ingame::Instance->SetActiveGameTab(Ingame::META_TAB);
    Frame();
    BlueprintRequestContext& vip = *Meta().BlueprintsContext->BlueprintRequest;
    ASSERT_TRUE(vip.RequestAvailable);
    ASSERT_FALSE(vip.ChoosenEvent.value().isEmpty());

    // A save under way would refuse the one that carries the request.
    ASSERT_TRUE(PassUntil([] { return !DrelMain::Instance->HasPendingWork(); }));
    vip.RequestPack();
    const QString entry = Ingame::Instance->CoreModel->PremiumBoosterPack;
    // The entry has four parts joined by hyphens: start and end in seconds, the booster's name and
    // a number. The end lies 7 * 86400 = 604800 seconds after the start.
    const QStringList parts = entry.split(u'-');
    ASSERT_EQ(parts.size(), 4) << entry.toStdString();
    EXPECT_EQ(parts[1].toLongLong() - parts[0].toLongLong(), 7 * 86400);
    EXPECT_EQ(parts[2], vip.ChoosenEvent.value().toLower() + u"_1_booster"_s);
    EXPECT_EQ(parts[3], u"8"_s);
    EXPECT_EQ(vip.TimeAmount.value(), 7 * 86400);
    EXPECT_FALSE(vip.RequestAvailable);
    Pass(5);
    EXPECT_FALSE(vip.RequestAvailable) << "a week to wait";
    EXPECT_EQ(Ingame::Instance->CoreModel->PremiumBoosterPack, entry);

    // When the save that carries it fails, the request can be made again.
    Ingame::Instance->CoreModel->TimeToNewBooster = 0;
    // With the waiting time set to zero, the request becomes available again after a little more
    // than a second.
    Pass(1.1);
    ASSERT_TRUE(vip.RequestAvailable);
    Http.On(u"/save"_s, 500, "");
    vip.RequestPack();
    // The failed save must take back both the entry and the waiting time, or the player would wait
    // a week for a pack never asked for.
    ASSERT_TRUE(PassUntil([&] { return vip.RequestAvailable.value(); }));
    EXPECT_TRUE(Ingame::Instance->CoreModel->PremiumBoosterPack.isEmpty());
}

} // namespace
} // namespace wrenfall
