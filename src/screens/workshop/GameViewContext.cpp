#include "screens/workshop/GameViewContext.h"

#include "model/GameModel.h"
#include "screens/workshop/FTUEContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/money/MoneyContext.h"

namespace wrenfall {

GameViewContext::GameViewContext(std::shared_ptr<GameModel> model) : Model(std::move(model))
{
    BuildBoard();
    PopupContext.Emplace(*Model);
    FTUEContext.Emplace(Model->FTUEManager);
}

void GameViewContext::Update(float elapsed)
{
    UpdateUnits(elapsed);
    FTUEContext->Update();
    UpdateMoney(elapsed);
}

void GameViewContext::OnModelReplaced()
{
    Model->Score.InitScores();
    VisibleMoney->ReloadMoney();
    ReloadPositions();
}

} // namespace wrenfall

#include "moc_GameViewContext.cpp"
