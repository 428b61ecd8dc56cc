// The board's share of GameViewContext: its units, the selection and the money.

#include "model/GameModel.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/board/FactoryBaseContext.h"
#include "screens/workshop/expeditions/ExpeditionUnitContext.h"
#include "screens/workshop/factory/FactoryStorageContext.h"
#include "screens/workshop/money/AnimatedTransportItemsSetter.h"
#include "screens/workshop/money/MoneyContext.h"
#include "screens/workshop/money/ResourceTransporterContext.h"
#include "shell/Ingame.h"

#include <algorithm>

namespace wrenfall {

void GameViewContext::BuildBoard()
{
    for (FactoryModel& factory : Model->Factories)
        FactoryContexts.Emplace(*Model, factory, *this);
    for (ExpeditionModel& expedition : Model->Expeditions)
        ExpeditionContexts.Emplace(*Model, expedition, *this);
    Board.Emplace(*this);
    TransporterContext.Emplace(Model->Transporter, *this);
    VisibleMoney.Emplace(*Model);
}

bool GameViewContext::ShowsBoard() const
{
    const Ingame& ingame = *Ingame::Instance;
    const QString& tab = ingame.ActiveGameTab.value();
    return Model->IsCore() ? tab == Ingame::CORE_TAB
                           : tab == Ingame::EVENT_TAB && ingame.EventGameViewContext.Get() == this;
}

void GameViewContext::ShowBoardAsItStands()
{
    // A board that has not yet missed a frame, as at the start, takes its first places in the first frame.
    if (!std::exchange(boardRested, false))
        return;
    StepFactories(0);
    Board->Update();
}

void GameViewContext::UpdateUnits(float elapsed)
{
    // A board behind another tab leaves its factories as they are, and is brought up to date when it shows again. An
    // expedition keeps stepping: the shop's time warps show what it still needs.
    if (ShowsBoard())
        StepFactories(elapsed);
    else
        boardRested = true;
    for (ExpeditionUnitContext* expedition : ExpeditionContexts)
        expedition->Update(elapsed, expedition == SelectedFactoryContext.value());
    SettledIncomePerMinute = settledIncome.PerMinute(Model->Factories);
    BoardIsEmpty = std::ranges::none_of(Model->Factories, &FactoryModel::IsBuilt);
    // A time warp runs the cycles that the workshop keeps running, sharing a short product as the settled income does,
    // at full speed unless the offline bonus makes its cycles shorter still.
    timeWarpRevenuePerMinute =
        SettledIncomePerMinute * std::max(1.0, Model->BonusManager.GetMultiplier(BonusEffects::Offline_Production));
}

void GameViewContext::StepFactories(float elapsed)
{
    // Most of a late board is not built, and a unit that is not shows nothing new until a level changes somewhere. A
    // selected one steps all the same: its panel is open.
    BoardUnitBaseContext* selected = SelectedFactoryContext.value();
    if (const quint64 levels = Model->LevelChanges; builtAtLevelChanges != levels) {
        builtAtLevelChanges = levels;
        builtFactories.clear();
        for (FactoryBaseContext* factory : FactoryContexts) {
            factory->Update(elapsed, factory == selected);
            if (factory->Model.IsBuilt())
                builtFactories.push_back(factory);
        }
    } else {
        for (FactoryBaseContext* factory : builtFactories)
            factory->Update(elapsed, factory == selected);
        if (FactoryBaseContext* unit = selected ? selected->FactoryContext.value() : nullptr;
            unit && !unit->Model.IsBuilt())
            unit->Update(elapsed, true);
    }
    double vendorRevenue = 0;
    for (const FactoryBaseContext* factory : builtFactories)
        vendorRevenue += factory->VendorRevenuePerMinute;
    VendorRevenuePerMinute = vendorRevenue;
}

void GameViewContext::UpdateMoney(float elapsed)
{
    // The coins' shares round differently from the model's sums.
    if (AnimatedTransportItemsSetter::Instance->IsIdle())
        VisibleMoney->ReloadMoney();
    // Sales out of a stock last a few seconds, and would show an income that the workshop does not keep.
    VisibleMoney->Update(elapsed, SettledIncomePerMinute, timeWarpRevenuePerMinute);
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

void GameViewContext::Disable()
{
    Deselect();
    if (AnimatedTransportItemsSetter& flights = *AnimatedTransportItemsSetter::Instance; !flights.IsIdle())
        flights.ResetInstances();
    // The coins that were dropped are those of the workshop that is shown, which need not be this one.
    if (const GameViewContext* shown = Ingame::Instance->GameViewContext)
        shown->VisibleMoney->ReloadMoney();
}

void GameViewContext::ReloadPositions()
{
    for (FactoryBaseContext* factory : FactoryContexts)
        factory->PosDirty();
}

} // namespace wrenfall
