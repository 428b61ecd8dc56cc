/*
 * Holds a bonus name and a placement, and turns a validated video into that bonus in the core
 * model.
 */
#include "screens/workshop/tutorial/TutorialVideoReward.h"

#include "engine/Log.h"
#include "model/GameModel.h"
#include "shell/Ingame.h"

namespace wrenfall {

TutorialVideoReward::TutorialVideoReward(QString bonusName, QString placement)
    : bonusName(std::move(bonusName)), placement(std::move(placement))
{
}

// Needs a live Ingame with its core model loaded.
void TutorialVideoReward::OnRewardValidated()
{
    Ingame& ingame = *Ingame::Instance;
    Log::Info(u"Activate bonus "_s + bonusName);
    ingame.ShouldSave = true;
    ingame.CoreModel->BonusManager.ActivateBonus(bonusName, 0);
}

} // namespace wrenfall

#include "moc_TutorialVideoReward.cpp"
