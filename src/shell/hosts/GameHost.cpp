#include "shell/hosts/GameHost.h"

#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "model/GameModel.h"
#include "model/records/Options.h"
#include "save/UnbiasedTime.h"
#include "screens/hub/KynContext.h"
#include "screens/meta/MetaContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "shell/MarlMain.h"
#include "shop/PromotionManager.h"
#include "ui/popups/PopupManager.h"

namespace wrenfall {

// The main object

bool GameHost::IsGameRunning() const { return DrelMain::Instance && DrelMain::Instance->IsGameRunning(); }

bool GameHost::IsSuspended() const { return DrelMain::Instance && DrelMain::Instance->IsSuspended; }

void GameHost::BeginUserSwitch() { DrelMain::Instance->UserSwitchInProgress = true; }

// The popups of the game that is left go with it: one left open, such as the hub's after a sign-in that leads to the
// account's save, would stand over the next game without its view model and hold all its input.
void GameHost::ReinitGame()
{
    MarlMain::Instance->PopupManager.CloseAllPopups();
    DrelMain::Instance->ReinitGame();
}

void GameHost::ReinitGameKeepingWorkshop()
{
    MarlMain::Instance->PopupManager.CloseAllPopups();
    DrelMain::Instance->ReinitGame(true);
}

// The in-game root

std::shared_ptr<GameModel> GameHost::CoreModel() const
{
    return Ingame::Instance ? Ingame::Instance->CoreModel : nullptr;
}

std::shared_ptr<GameModel> GameHost::EventModel() const
{
    return Ingame::Instance ? Ingame::Instance->EventModel : nullptr;
}

std::shared_ptr<Options> GameHost::PlayerOptions() const
{
    return Ingame::Instance ? Ingame::Instance->Options : nullptr;
}

// A registration carries the workshop, so it waits until the time away has been caught up: a workshop sent before
// that would come back from the server without it, and the answer would take the time just credited for a wrong clock.
bool GameHost::HasTutorialProgressed() const
{
    const auto core = CoreModel();
    return core && core->FTUEManager.FTUEProgressed() && IsGameRunning();
}

void GameHost::ResetTutorial()
{
    if (const auto core = CoreModel())
        core->FTUEManager.CurrentStep = FTUEManager::Step::Start;
    if (const auto options = PlayerOptions())
        options->SpeedUps = options->Sells = options->Buys = 0;
}

void GameHost::SuppressRewardAnimations()
{
    if (Ingame::Instance)
        Ingame::Instance->NoRewardAnim = true;
}

void GameHost::ResumeIngame()
{
    if (Ingame::Instance)
        Ingame::Instance->Running = true;
}

// The screens

bool GameHost::ShowTransactionMessage(const QString& phrase)
{
    ShowTransactionMessage(phrase, {});
    return Ingame::Instance != nullptr;
}

void GameHost::ShowTransactionMessage(const QString& key, const QString& parameter)
{
    if (Ingame::Instance)
        Ingame::Instance->MetaContext->ShowTransactionMessage(key, parameter);
}

void GameHost::OpenVIPOverlay()
{
    if (!Ingame::Instance)
        return;
    // Through the hub button's own door, so that a hub that is not there says so instead of opening empty.
    MetaContext& meta = *Ingame::Instance->MetaContext;
    meta.OnVessaHubClicked();
    meta.kynContext->OpenVip();
}

// The player's identity

QString GameHost::Username() const { return PlatformManager::Instance->Username(); }

QString GameHost::UsernameForFriends() const { return PlatformManager::Instance->UsernameForFriends(); }

QString GameHost::DeviceId() const { return PlatformManager::Instance->DeviceId(); }

void GameHost::DeleteUser() { PlatformManager::Instance->DeleteUser(); }

bool GameHost::PlayerProvidedConsent() const { return MarlMain::Instance->PlayerProvidedConsent(); }

// The hub

bool GameHost::HasHubUser() const { return KynManager::Instance && KynManager::Instance->KynUser; }

QString GameHost::HubUserId() const { return HasHubUser() ? KynManager::Instance->KynUser->id : QString(); }

Dictionary<QString> GameHost::GetVessaHubMetaData() const { return MarlMain::Instance->GetVessaHubMetaData(); }

void GameHost::TrackHubEvent(const QString& eventName, const EventParameters& attributes)
{
    if (KynManager::Instance)
        KynManager::Instance->TrackEvent(eventName, attributes.IsEmpty() ? std::nullopt : std::optional(attributes));
}

QString GameHost::CurrentPromos() const { return PromotionManager::Instance->GetCurrentPromos(); }

void GameHost::TrackPromotionConsumed(const QString& promotionName)
{
    PromotionManager::Instance->TrackPromoConsumedOrEventJoinedEvent(promotionName);
}

double GameHost::UnbiasedSeconds() const { return UnbiasedTime::Instance->TimeInSeconds(); }

} // namespace wrenfall
