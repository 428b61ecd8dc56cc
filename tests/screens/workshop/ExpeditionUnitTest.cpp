#include "PanelsFixture.h"
#include "model/expedition/ExpeditionModel.h"
#include "model/factory/FactoryModel.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/board/DraggableFactory.h"
#include "screens/workshop/board/lines/ProductionUnitPath.h"
#include "screens/workshop/board/lines/SupplyLine.h"
#include "screens/workshop/expeditions/ExpeditionUnitContext.h"

#include <limits>

namespace wrenfall {
namespace {

class ExpeditionUnit : public testing::Test, public TestGame {};

TEST_F(ExpeditionUnit, OneThatAppearsLaterStandsWhereItWasSaved)
{
    PlayAs({.Level = 6, .Factories = {{"Wood", 10}}});
    GameModel& workshop = *Ingame::Instance->GameModel;
    ASSERT_FALSE(workshop.Expeditions.empty());
    ExpeditionModel& expedition = workshop.Expeditions.front();
    ExpeditionData& record = *expedition.Data();

    // Without needs it does not exist yet, and its unit starts hidden.
    auto needs = std::exchange(record.OriginalNeeds, {});
    ExpeditionUnitContext unit(workshop, expedition, Ingame::Instance->ActiveView());
    ASSERT_FALSE(unit.IsVisible);

    record.OriginalNeeds = std::move(needs);
    record.XPos = 120;
    record.YPos = -80;
    unit.Update(0, false);
    EXPECT_TRUE(unit.IsVisible);
    EXPECT_EQ(unit.Position.value(), QPointF(120, -80));
    EXPECT_EQ(record.XPos, 120);
    EXPECT_EQ(record.YPos, -80);
    EXPECT_EQ(unit.Needs.Count(), record.RemainingNeeds.Count());
}

// Resting the pointer on a line into the expedition tells what its colour says: a need met, one for which no stock is
// spared, the one it waits for longest, or one that another need outlasts. The board's lines carry those words.
TEST_F(ExpeditionUnit, EachSupplyLineSaysWhatTheExpeditionStillWaitsFor)
{
    PlayAs(
        {.Level = 7,
         .Factories = {
             {"Wood", 48}, {"Club", 25}, {"Arrows", 12}, {"Bow", 6}, {"Rawhide", 30}, {"Leather", 9}, {"Boots", 3}}});
    GameViewContext& view = Ingame::Instance->ActiveView();
    ExpeditionUnitContext& unit = *view.ExpeditionContexts[0];
    ExpeditionData& record = *unit.Model.Data();
    const auto& needs = unit.Model.NeedFactories();
    ASSERT_EQ(needs.Count(), 2);
    std::array<FactoryModel*, 2> suppliers{std::next(needs.begin(), 0)->second, std::next(needs.begin(), 1)->second};
    std::array<QString, 2> products{std::next(needs.begin(), 0)->first, std::next(needs.begin(), 1)->first};
    // Long enough that neither need is met by it, in seconds.
    double longest = std::numeric_limits<double>::infinity();
    for (int line = 0; line < 2; ++line) {
        const double needed = record.OriginalNeeds.ValueOr(products[line]) * unit.Model.RankDifficultyFactor();
        longest = std::min(longest, (needed - 1) * suppliers[line]->Duration() / 2);
    }

    constexpr double NOTHING_SPARE = std::numeric_limits<double>::infinity();
    const QString met = u"ExpeditionLineMet"_s;
    const QString noneSpare = u"ExpeditionLineNoneSpare"_s;
    const QString slowest = u"ExpeditionLineSlowest"_s;
    const QString waits = u"ExpeditionLineWaits"_s;
    struct Case {
        const char* Name;
        /// How long each need takes yet, as a share of `longest`.
        std::array<double, 2> Left;
        std::array<QString, 2> Meanings;
    };
    const Case cases[] = {
        {"nothing spare for one", {NOTHING_SPARE, 1}, {noneSpare, waits}},
        {"as slow as each other", {1, 1}, {slowest, slowest}},
        {"one within a twentieth of the other", {1, 0.96}, {slowest, slowest}},
        {"one far quicker", {1, 0.5}, {slowest, waits}},
        {"one met", {0, 1}, {met, slowest}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        for (int line = 0; line < 2; ++line) {
            const bool isSpared = test.Left[line] != NOTHING_SPARE;
            suppliers[line]->ProductsAddedToStorage = isSpared ? 1 : 0;
            record.RemainingNeeds[products[line]] =
                isSpared ? test.Left[line] * longest / suppliers[line]->Duration() : longest;
        }
        unit.Update(0, false);
        for (int line = 0; line < 2; ++line)
            EXPECT_EQ(unit.LineMeaning(line), test.Meanings[line]) << products[line].toStdString();

        // What the board's lines hold once it has caught up.
        view.Board->Update();
        const DraggableFactory& piece = *view.Board->Find(unit.TransportIdentifier());
        ASSERT_FALSE(piece.Path->Lines.Count() == 0);
        for (const SupplyLine* line : piece.Path->Lines)
            EXPECT_EQ(line->Meaning.value(), test.Meanings[line->Slot]);
    }
}

} // namespace
} // namespace wrenfall
