#pragma once

#include "model/GameModel.h"
#include "model/GameTypes.h"
#include "shell/Ingame.h"

/// What the shop's screens need to know of the workshop that the player looks at.
namespace wrenfall::ShownWorkshop {

/// The event's board is the active tab.
inline bool IsEvent() { return Ingame::Instance && Ingame::Instance->IsInEventTab(); }

/// "EventGame" while the event's board is the active tab, else "CoreGame".
inline QString GameType() { return IsEvent() ? EVENT_GAME : CORE_GAME; }

/// Seconds; 0 without a shown workshop.
inline double SecondsLeft(const QString& bonusName)
{
    const GameModel* model = Ingame::Instance ? Ingame::Instance->GameModel.get() : nullptr;
    return model ? model->BonusManager.GetRemainingBonusTime(bonusName) : 0;
}

} // namespace wrenfall::ShownWorkshop
