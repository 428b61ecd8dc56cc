#include "screens/workshop/GameViewContext.h"

#include "model/GameModel.h"
#include "screens/workshop/FTUEContext.h"
#include "screens/workshop/MoneyContext.h"
#include "screens/workshop/PopupContext.h"

namespace wrenfall {

GameViewContext::GameViewContext(std::shared_ptr<GameModel> model) : Model(std::move(model))
{
    VisibleMoney.Emplace(*Model);
    PopupContext.Emplace(*Model);
    FTUEContext.Emplace(Model->FTUEManager);
}

void GameViewContext::Update(float)
{
    FTUEContext->Update();
    VisibleMoney->ReloadMoney();
}

void GameViewContext::OnModelReplaced()
{
    Model->Score.InitScores();
    VisibleMoney->ReloadMoney();
}

} // namespace wrenfall

#include "moc_GameViewContext.cpp"
