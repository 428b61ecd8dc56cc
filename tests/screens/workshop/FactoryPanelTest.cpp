/*
 * Drives the contexts behind a factory's panels and the board as a player's taps would, then
 * compares the model with what the contexts show. Typically a test selects a factory to reach its
 * contexts, sets the state of the model directly and calls a handler. Displayed values are mostly
 * read after a refresh or a frame, because the contexts hold what the model had at their last
 * update. The numbers rest on the fixture's workshop: Wood starts at level 7, Club takes wood as
 * its left input, and there are four vendors in all.
 */
#include "PanelsFixture.h"
#include "loca/Localization.h"
#include "model/factory/SettledIncome.h"
#include "model/records/Options.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/board/DraggableFactory.h"
#include "screens/workshop/board/lines/ProductionUnitPath.h"
#include "screens/workshop/board/lines/SupplyLine.h"
#include "screens/workshop/factory/FactoryConstructionContext.h"
#include "screens/workshop/factory/FactoryProductionContext.h"
#include "screens/workshop/factory/FactoryStorageContext.h"
#include "screens/workshop/money/MoneyContext.h"
#include "screens/workshop/side/VendorContext.h"
#include "support/Tracked.h"

namespace wrenfall {
namespace {

using FactoryPanelTest = PanelsFixture;
using Production = FactoryProductionContext;

/// Counts how often a flag is raised.
struct Pulses {
    // The handler runs when the property changes and adds 1 for true and 0 for false, so a raise
    // and the fall after it count once. Raising a flag that is already up is no change and is not
    // counted. The lambda keeps this and the flag by reference: the object must stay where it was
    // built, and the flag must outlive it.
    explicit Pulses(QProperty<bool>& flag) : notifier(flag.addNotifier([this, &flag] { Count += flag.value(); })) {}

    int Count = 0;
    QPropertyNotifier notifier;
};

TEST_F(FactoryPanelTest, BuysWhatTheMoneyCoversAndNeverSpendsItTwice)
{
    FactoryModel& wood = Factory("Wood");
    FactoryConstructionContext& panel = *Select("Wood").ConstructionContext;
    const Pulses refusals(panel.FlashNotEnoughMoney);
    // Exactly the price of levels 8, 9 and 10 for a factory at level 7, with nothing left over.
    SetMoney(MultiBuyHelper::CalcPrice(3, wood.Template.ConstructionPrice, wood.CostIncreaseFactor(), 7));

    // Ten levels cost more than there is, and the purchase is refused as a whole instead of buying
    // the three that could be paid.
    Click(panel.BuyContext, BuyMode::Ten);
    EXPECT_EQ(wood.Level(), 7);
    EXPECT_EQ(refusals.Count, 1);

    panel.BuyContext->SetCurrentBuyMode(BuyMode::Max);
    // The first call takes the three levels that the money covers, 7 + 3 = 10. The second finds no
    // money left and has to count as a refusal.
    panel.OnBuy();
    panel.OnBuy();
    EXPECT_EQ(wood.Level(), 10);
    EXPECT_EQ(Workshop().Money, 0);
    EXPECT_EQ(refusals.Count, 2);
}

TEST_F(FactoryPanelTest, ASaleTakesTheConfirmedLevelsAtMostAndOffersTheFactoryAgain)
{
    FactoryModel& wood = Factory("Wood");
    FactoryConstructionContext& panel = *Select("Wood").ConstructionContext;
    wood.IncreaseVendors(2);

    // This click asks about one level. Switching to Max afterwards must not widen what was
    // confirmed, so the sale goes from 7 to 6.
    Click(panel.SellContext);
    panel.SellContext->SetCurrentBuyMode(BuyMode::Max);
    panel.OnDowngrade();
    EXPECT_EQ(wood.Level(), 6);

    // Six levels are confirmed, but only two are left when the sale runs. It stops at 0 instead of
    // going to 2 - 6 = -4, and the two placed vendors become free again.
    Click(panel.SellContext, BuyMode::Max);
    wood.SetLevel(2);
    panel.OnDowngrade();
    EXPECT_EQ(wood.Level(), 0);
    EXPECT_EQ(Workshop().AvailableVendors, 4);
    ASSERT_TRUE(Listed("Wood"));

    SetMoney(wood.Template.ConstructionPrice);
    Click(panel.BuyContext);
    EXPECT_EQ(wood.Level(), 1);
    EXPECT_FALSE(Listed("Wood"));
}

TEST_F(FactoryPanelTest, CountersHaveNoMaximumAndStopAtZero)
{
    FactoryConstructionContext& panel = *Select("Wood").ConstructionContext;
    // Both pairs of counters follow the same rules. Ten adds 10, Max has no limit to go to and
    // adds nothing, one step down gives 9, and fifty more end at 0 instead of -41.
    for (auto [more, fewer, count] : {std::tuple{&panel.IncAutoContext, &panel.DecAutoContext, &panel.AutoBuild},
                                      {&panel.IncVendorsContext, &panel.DecVendorsContext, &panel.StartVendors}}) {
        Click(*more, BuyMode::Ten);
        Click(*more, BuyMode::Max);
        Click(*fewer);
        EXPECT_EQ(count->value(), 9);
        Click(*fewer, BuyMode::Fifty);
        EXPECT_EQ(count->value(), 0);
    }
}

TEST_F(FactoryPanelTest, ATapHurriesTheCycleUnlessAnInputIsMissing)
{
    FactoryModel& club = Factory("Club");
    Production& panel = *Select("Club").ProductionContext;
    const Pulses flashes(panel.FlashLeftResource);
    club.TimeInvested = 0;

    club.SetLeftResourceState(ResourceState::NotAvailable);
    panel.OnSpeedup();
    EXPECT_EQ(flashes.Count, 1);
    EXPECT_EQ(club.TimeInvested, 0);

    club.SetLeftResourceState(ResourceState::Ready);
    // With the input there, a tap is worth half a cycle: a cycle of 10 seconds would go from 0 to
    // 5.
    panel.OnSpeedup();
    EXPECT_NEAR(club.TimeInvested, club.Duration() / 2, 0.001);

    // The left tap hurries the supplier, Wood, and not the club. Five calls leave the counter at
    // 2, which matches the club's successful tap and Wood's: the refused tap and the right side,
    // where the club has no supplier, add nothing.
    panel.OnSpeedupLeft();
    panel.OnSpeedupRight();
    panel.OnEnterRightForSpeedUp();
    EXPECT_TRUE(Factory("Wood").Data.SpeedupUsed());
    EXPECT_EQ(Ingame::Instance->Options->SpeedUps, 2);
}

// The words that resting the pointer on the line shows say what its colour says.
TEST_F(FactoryPanelTest, ASupplyLineTellsOfAMissingInputBeforeAPauseBeforeAShortfall)
{
    struct Case {
        ResourceState Input;
        double SupplierStock;
        bool IsPaused;
        int Needed;
        QColor Color;
        QString Meaning;
    };
    FactoryBaseContext& unit = Select("Club");
    FactoryModel& club = Factory("Club");
    Production& panel = *unit.ProductionContext;
    const QString missing = u"SupplyLineMissing"_s;
    const QString runsShort = u"SupplyLineRunsShort"_s;
    const QString enough = u"SupplyLineEnough"_s;
    // The demand in the table is set relative to this: output + 1 is the smallest whole demand
    // that falls short, and output itself is still met. The third and fourth rows differ only in
    // the pause, which silences the warning of a shortfall.
    const int output = Factory("Wood").FullProductionAmount();
    // An input that is not in while the supplier holds enough for it is taken in by the next step: the line stays as
    // it was instead of flashing red between two cycles.
    for (const Case& given :
         {Case{ResourceState::NotAvailable, 0, true, 0, Production::MISSING_RESOURCE_COLOR, missing},
          Case{ResourceState::NotAvailable, 1e6, false, 0, Production::AVAILABLE_RESOURCE_COLOR, enough},
          Case{ResourceState::Ready, 0, true, output + 1, Production::AVAILABLE_RESOURCE_COLOR, enough},
          Case{ResourceState::Ready, 0, false, output + 1, Production::SOON_MISSING_RESOURCE_COLOR, runsShort},
          Case{ResourceState::Ready, 0, false, output, Production::AVAILABLE_RESOURCE_COLOR, enough}}) {
        club.SetProductionDisabled(given.IsPaused);
        club.SetLeftResourceState(given.Input);
        Factory("Wood").SetAmountInStorage(given.SupplierStock);
        // The demand is recorded at the supplier, not at the club whose line is examined.
        Factory("Wood").ProductsNeededForProduction = given.Needed;
        Refresh();
        Refresh();
        EXPECT_EQ(panel.LeftLineColor.value(), given.Color) << given.SupplierStock;
        EXPECT_EQ(panel.LeftResourceMissing.value(), given.Color == Production::MISSING_RESOURCE_COLOR);
        EXPECT_EQ(unit.LineMeaning(0), given.Meaning);
    }
}

TEST_F(FactoryPanelTest, PausingFreesTheVendorsAndIsTrackedOnce)
{
    Production& panel = *Select("Wood").ProductionContext;
    Factory("Wood").IncreaseVendors(3);
    panel.OnProductionDisabledToggled();
    EXPECT_EQ(Workshop().AvailableVendors, 4);

    // A tap on a paused factory starts it again. The flag has then changed twice, yet one event is
    // tracked: the toggle counts, the restart by a tap does not.
    panel.OnSpeedup();
    EXPECT_FALSE(Factory("Wood").ProductionDisabled());
    EXPECT_EQ(Tracked().filter("ProductionDisabled").size(), 1);
}

TEST_F(FactoryPanelTest, EachTapMakesTheFingerWaitLongerUntilItStaysAway)
{
    Production& panel = *Select("Wood").ProductionContext;
    // The panel is the same throughout, so taps and waiting time carry over from one call to the
    // next, and the order of the four checks matters.
    const auto showsAfter = [&](int taps, float seconds) {
        for (int tap = 0; tap < taps; ++tap)
            panel.OnSpeedup();
        panel.Update(seconds);
        return panel.ShowSpeedupFinger.value();
    };
    // Untouched, the finger shows after 5.1 seconds. After ten taps it is still hidden at 14.9
    // seconds and shows 0.2 seconds later, so short updates add up. Ten more taps keep it away
    // even for 1000 seconds.
    EXPECT_TRUE(showsAfter(0, 5.1f));
    EXPECT_FALSE(showsAfter(10, 14.9f));
    EXPECT_TRUE(showsAfter(0, 0.2f));
    EXPECT_FALSE(showsAfter(10, 1000));
}

TEST_F(FactoryPanelTest, PlacesTheVendorsThatAreFree)
{
    FactoryStorageContext& panel = *Select("Wood").StorageContext;
    const Pulses blinks(View().VendorContext->FlashNotEnoughVendors);
    // Ten are asked for and four are free, so four are placed: unlike a purchase of levels, a
    // request that is too large is met in part. The next click finds none free, and the two
    // together raise one blink.
    Click(panel.IncContext, BuyMode::Ten);
    Click(panel.IncContext);
    EXPECT_EQ(panel.PlacedVendors.value(), 4);
    EXPECT_EQ(View().VendorContext->VendorsInUse.value(), 4);
    EXPECT_EQ(blinks.Count, 1);

    Click(panel.DecContext, BuyMode::Fifty);
    EXPECT_EQ(View().VendorContext->VendorsAvailable.value(), 4);
}

TEST_F(FactoryPanelTest, TellsWhereTheOutputGoesAndWhatItEarns)
{
    FactoryModel& club = Factory("Club");
    FactoryStorageContext& panel = *Select("Club").StorageContext;
    // Vendors sell 8 of the fresh output and 4 out of storage, 8 + 4 = 12. Storage takes in 10 and
    // gives up 4, 10 - 4 = 6. The brackets hold the figures before the sales out of storage are
    // counted in.
    club.ProductsSoldByVendors = 8;
    club.ProductsSoldFromStorage = 4;
    club.ProductsAddedToStorage = 10;
    Factory("Wood").ProductsAddedToStorage = -1;
    Refresh();
    EXPECT_EQ(panel.SoldToMarket.value(), "12 (8) sold");
    EXPECT_EQ(panel.AddedToStorage.value(), "6 (10) stored");
    EXPECT_EQ(panel.FlowNote.value(),
              "The figures in brackets are what each cycle makes itself. Vendors also sell 4 out "
              "of storage each cycle.");

    // Without sales out of storage there are no brackets to explain.
    club.ProductsSoldFromStorage = 0;
    Refresh();
    EXPECT_EQ(panel.SoldToMarket.value(), "8 sold");
    EXPECT_EQ(panel.FlowNote.value(), QString());
    club.ProductsSoldFromStorage = 4;
    Refresh();
    EXPECT_NEAR(panel.VendorRevenuePerCycle, 12 * club.VendorProductPrice(), 0.5);
    // Turns cycles into minutes: a cycle of 30 seconds would count twice. The view's total equals
    // the club's own, as no other factory sells here.
    EXPECT_DOUBLE_EQ(View().VendorRevenuePerMinute, panel.VendorRevenuePerCycle * 60 / club.Duration());
}

TEST_F(FactoryPanelTest, ATimeWarpIsOfferedForWhatItBringsAlsoWhereAProductRunsShort)
{
    // Clubs, arrows and bows ask for more wood than it makes; only the bows are sold.
    for (const auto& [product, levels] : {std::pair{"Arrows", 4}, std::pair{"Bow", 3}}) {
        Workshop().ResearchManager.FactoryResearched(Factory(product));
        Factory(product).Upgrade(levels, 0);
    }
    Factory("Bow").IncreaseVendors(Workshop().AvailableVendors);
    Refresh();
    const double offered = View().VisibleMoney->TimeWarpIncomePerMinute;
    // An offer of zero would let a workshop that earns nothing pass the comparison below.
    ASSERT_GT(offered, 0);

    const double before = Workshop().Money;
    // 3600 seconds are 60 minutes, hence the division by 60 before the comparison with an offer
    // per minute. The offer is a forecast and the update plays the wood shortage out, so they may
    // differ by five percent.
    Workshop().BigUpdate(3600, true);
    EXPECT_NEAR((Workshop().Money - before) / 60, offered, 0.05 * offered);
}

TEST_F(FactoryPanelTest, SellAllPaysWhatItsButtonSaysAlsoAfterThePriceHasRisen)
{
    FactoryStorageContext& panel = *Select("Club").StorageContext;
    Factory("Club").SetAmountInStorage(30);
    Refresh();
    const double before = panel.SellAllPrice;
    Workshop().BonusManager.OnAchievementUnlocked(ScoreType::Level, 30);
    // From zero, the money after the sale is the payout itself and can be compared exactly.
    SetMoney(0);
    const double promised = panel.SellAllPrice;
    EXPECT_GT(promised, before);

    panel.Sell();
    // The storage is empty by now, so this sale pays nothing and is not counted.
    panel.Sell();
    EXPECT_EQ(Workshop().Money, promised);
    EXPECT_EQ(Ingame::Instance->Options->Sells, 1);
}

TEST_F(FactoryPanelTest, ABoardBehindTheDynastyTabRestsAndShowsTheWorkshopAsItStandsWhenItIsBack)
{
    const FactoryBaseContext& wood = *View().FactoryContexts[0];
    const FactoryBaseContext& arrows =
        *View().FactoryContexts.Find([](const FactoryBaseContext& unit) { return unit.Name.value() == u"Arrows"; });
    Factory(u"Club"_s).IncreaseVendors(2); // and the wood that the clubs leave is stored
    Pass(10);
    // Kept as plain numbers, because the properties they are read from move on later in the test.
    const double shownStock = wood.StorageContext->Amount;
    const double settled = View().SettledIncomePerMinute;

    Ingame::Instance->SetActiveGameTab(Ingame::DYNASTY_TAB);
    const double money = Workshop().Money;
    Pass(10);
    EXPECT_GT(Workshop().Money, money) << "the workshop keeps running";
    EXPECT_EQ(wood.StorageContext->Amount, shownStock) << "the hidden unit stands still";
    EXPECT_NE(Factory(u"Wood"_s).AmountInStorage(), shownStock);
    Factory(u"Club"_s).Upgrade(2, 0);
    Workshop().ResearchManager.FactoryResearched(Factory(u"Arrows"_s));
    Factory(u"Arrows"_s).Upgrade(1, 0);
    // A frame behind the other tab renews the income but not the board: Arrows is built in the
    // model and still has no piece there.
    Frame();
    EXPECT_NE(View().SettledIncomePerMinute, settled) << "the income shown beside the tab follows the purchase";
    EXPECT_FALSE(View().Board->Find(u"Arrows"_s)->IsOnBoard);

    // No frame runs between this switch and the checks, so the switch itself has to bring the
    // contexts up to date. Otherwise the first picture would show the old stock and levels.
    Ingame::Instance->SetActiveGameTab(Ingame::CORE_TAB);
    EXPECT_EQ(wood.StorageContext->Amount, Factory(u"Wood"_s).AmountInStorage()) << "before its first frame";
    EXPECT_EQ(View().FactoryContexts[1]->Level, 4);
    EXPECT_TRUE(arrows.IsVisible);
    EXPECT_TRUE(View().Board->Find(u"Arrows"_s)->IsOnBoard);
}

// Most of a late board is not built, and such a unit rests until its level moves; each move shows on the next frame.
TEST_F(FactoryPanelTest, AFactoryThatIsNotBuiltShowsEachChangeOfItsLevelOnTheNextFrame)
{
    FactoryModel& model = Factory(u"Arrows"_s);
    const FactoryBaseContext& unit = *View().FactoryContexts.Find(
        [](const FactoryBaseContext& candidate) { return &candidate.Model == &Factory(u"Arrows"_s); });
    const DraggableFactory& piece = *View().Board->Find(u"Arrows"_s);
    Frame();
    ASSERT_FALSE(unit.IsVisible);

    // Each entry moves the level by another route and builds on the one before: 0 after the
    // research, then 2, 0, 1, 0 and 3. The order matters, and the language check at the end relies
    // on the last level being 3.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"researched", [&] { Workshop().ResearchManager.FactoryResearched(model); }},
        {"built", [&] { model.Upgrade(2, 0); }},
        {"sold", [&] { model.Downgrade(2); }},
        {"built again", [&] { model.Upgrade(1, 0); }},
        {"sold off in a copy from the server",
         [&] {
             // The record is changed as a copy and put in whole, so the level moves without
             // Upgrade, Downgrade or SetLevel being called. A unit woken only by those would miss
             // it.
             FactorySaveData record = model.Data;
             record.Level = 0;
             Workshop().ReplaceFactorySaveData(u"Arrows"_s, record);
         }},
        {"given a level outright", [&] { model.SetLevel(3); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        Frame();
        EXPECT_EQ(unit.Level.value(), model.Level()) << what;
        EXPECT_EQ(unit.IsVisible.value(), model.IsBuilt()) << what;
        EXPECT_EQ(piece.IsOnBoard.value(), model.IsBuilt()) << what;
        EXPECT_DOUBLE_EQ(View().SettledIncomePerMinute, SettledVendorRevenuePerMinute(Workshop().Factories)) << what;
    }

    // So does a piece that a copy from the server has moved.
    DraggableFactory& wood = *View().Board->Find(u"Wood"_s);
    const QPointF place = wood.Place;
    // This moves the position in the model. ReloadPositions has the board read it again, and the
    // piece then follows by the same 100.
    Factory(u"Wood"_s).SetPosition(Factory(u"Wood"_s).Data.XPos + 100, Factory(u"Wood"_s).Data.YPos);
    View().ReloadPositions();
    Frame();
    EXPECT_EQ(wood.Place.value(), place + QPointF(100, 0));

    // The words that a tap on an unbuilt factory would bring follow the language.
    model.Downgrade(3);
    // Arrows is back at 0 and so at rest, but its words must still follow the language by the next
    // frame.
    const Production& panel = *Select(u"Arrows"_s).ProductionContext;
    EXPECT_EQ(panel.SpeedupEffect.value(), "Build this factory first.");
    Localization::Instance->SetLanguage(u"German"_s);
    Frame();
    EXPECT_EQ(panel.SpeedupEffect.value(), "Baue zuerst diese Fabrik.");
}

TEST_F(FactoryPanelTest, APieceLeftOutsideTheViewByADragIsCulledAndANewOneComesIntoIt)
{
    BoardContext& board = *View().Board;
    DraggableFactory& club = *board.Find(u"Club"_s);
    Frame();
    ASSERT_TRUE(club.IsInView);
    ASSERT_EQ(club.Path->Lines.Count(), 1);
    EXPECT_TRUE(club.Path->Lines[0]->IsDrawn);

    // To the board's far corner, well beyond what the camera shows.
    club.OnPress(club.Place);
    club.OnDrag({1900, 1400});
    club.OnEndDrag();
    Frame();
    EXPECT_FALSE(club.IsInView);

    // The second drag starts where the first one left the piece. Beside Wood it is in view again,
    // and its supply line has to return with it.
    club.OnPress(club.Place);
    club.OnDrag(board.Find(u"Wood"_s)->Place.value() + QPointF(150, 0));
    club.OnEndDrag();
    Workshop().ResearchManager.FactoryResearched(Factory(u"Arrows"_s));
    Factory(u"Arrows"_s).Upgrade(1, 0);
    Frame();
    EXPECT_TRUE(club.IsInView);
    EXPECT_TRUE(club.Path->Lines[0]->IsDrawn);
    // Arrows got its place by being built, without a drag, and must be in view with its line drawn
    // after a single frame.
    const DraggableFactory& arrows = *board.Find(u"Arrows"_s);
    EXPECT_TRUE(arrows.IsInView);
    ASSERT_EQ(arrows.Path->Lines.Count(), 1);
    EXPECT_TRUE(arrows.Path->Lines[0]->IsDrawn);
}

} // namespace
} // namespace wrenfall
