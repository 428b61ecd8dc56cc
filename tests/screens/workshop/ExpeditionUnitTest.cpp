#include "PanelsFixture.h"
#include "model/expedition/ExpeditionModel.h"
#include "screens/workshop/expeditions/ExpeditionUnitContext.h"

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

} // namespace
} // namespace wrenfall
