// The board's share of GameViewContext: its units, the selection and the money.

#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/FactoryBaseContext.h"
#include "screens/workshop/expeditions/ExpeditionUnitContext.h"
#include "screens/workshop/money/MoneyContext.h"

namespace wrenfall {

void GameViewContext::BuildBoard()
{
    for (FactoryModel& factory : Model->Factories)
        FactoryContexts.Emplace(*Model, factory, *this);
    for (ExpeditionModel& expedition : Model->Expeditions)
        ExpeditionContexts.Emplace(*Model, expedition, *this);
    VisibleMoney.Emplace(*Model);
}

void GameViewContext::UpdateUnits(float elapsed)
{
    double vendorRevenue = 0;
    timeWarpRevenuePerMinute = 0;
    for (FactoryBaseContext* factory : FactoryContexts) {
        factory->Update(elapsed, factory == SelectedFactoryContext.value());
    }
    VendorRevenuePerMinute = vendorRevenue;

    for (ExpeditionUnitContext* expedition : ExpeditionContexts)
        expedition->Update(elapsed, expedition == SelectedFactoryContext.value());
}

void GameViewContext::UpdateMoney(float elapsed)
{
    VisibleMoney->ReloadMoney();
    VisibleMoney->Update(elapsed, VendorRevenuePerMinute, timeWarpRevenuePerMinute);
}

void GameViewContext::Select(BoardUnitBaseContext* unit)
{
    if (unit && !unit->CanBeSelected())
        return;
    SelectedFactoryContext = unit;
    if (unit)
        unit->Update(0, true); // its panels are filled before the next frame
}

void GameViewContext::Select(int index) { Select(FactoryContexts[index]); }

void GameViewContext::Select(const QString& factoryName)
{
    Select(FactoryContexts.Find([&](const FactoryBaseContext& unit) { return unit.Name.value() == factoryName; }));
}

void GameViewContext::Disable() { Deselect(); }

void GameViewContext::ReloadPositions()
{
    for (FactoryBaseContext* factory : FactoryContexts)
        factory->PosDirty();
}

} // namespace wrenfall
