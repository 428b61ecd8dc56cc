/*
 * Reads the player's progress from the core model that `ShopHost` holds, and answers null, none or
 * false while the host or the model is absent.
 */
#include "shop/PlayerProgress.h"

#include "host/ShopHost.h"
#include "model/GameModel.h"

namespace wrenfall::PlayerProgress {

std::shared_ptr<GameModel> CoreModel() { return ShopHost::Instance ? ShopHost::Instance->CoreModel() : nullptr; }

std::shared_ptr<Options> PlayerOptions() { return ShopHost::Instance ? ShopHost::Instance->PlayerOptions() : nullptr; }

std::optional<double> PlayTime()
{
    // Holding the shared pointer keeps the model alive between the check and the read.
    const auto core = CoreModel();
    return core ? std::optional(core->Score.SecondsAfterFirstStart) : std::nullopt;
}

bool IsTutorialProgressed()
{
    const auto core = CoreModel();
    return core && core->FTUEManager.FTUEProgressed();
}

bool IsTutorialCompleted()
{
    const auto core = CoreModel();
    return core && core->FTUEManager.FTUECompleted();
}

} // namespace wrenfall::PlayerProgress
