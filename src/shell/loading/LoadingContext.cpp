/*
 * Fills the properties that the loading and error screens show from the state of the loading
 * chain. Each update refreshes the ids first, then shows either the error or the progress of
 * loading. Once the game runs, it drives the save context instead of the dots.
 */
#include "shell/loading/LoadingContext.h"

#include "config/Constants.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "loca/Localization.h"
#include "model/GameModel.h"
#include "screens/meta/SaveContext.h"
#include "screens/meta/SupportMail.h"
#include "shell/Ingame.h"
#include "shell/loading/LoadingState.h"

namespace wrenfall {

LoadingContext::LoadingContext(DrelMain& parent) : parent(parent) { SaveContext.Emplace(parent); }

void LoadingContext::Update(float elapsed)
{
    FaqEnabled = Constants::Instance->GetRemoteBool(u"ShowFAQ"_s, true, false);
    UpdateIds();

    if (parent.State() == DrelMain::GameLoadingStates::Error) {
        ErrorMessage = parent.ErrorMsg();
        IsRetrying = parent.Saves.WillResumeGame();
        ShowErrorScreen = true;
        // The loading screen's own properties keep their last values while the error is shown.
        return;
    }
    ShowErrorScreen = false;

    const bool isRunning = parent.IsGameRunning();
    // In a running game the screen can only stay up, never come back: it has to be visible already
    // and the guest warning has to be shown.
    ShowLoadingScreen = !isRunning || (ShowLoadingScreen && ShowNoSaveAsGuestScreen);
    CurrentLoadingStepText = isRunning ? u""_s : parent.CurrentState().LocaKey();
    if (!isRunning)
        GrowDots(elapsed);
    else if (parent.Ingame && parent.Ingame->CoreModel->FTUEManager.FTUEProgressed())
        SaveContext->Update(elapsed);
}

void LoadingContext::OnContactSupport()
{
    if (ShowErrorScreen)
        SupportMail::SendEmailToSupport(ErrorMessage, Phrase(u"SupportMailBody"_s));
}

void LoadingContext::UpdateIds()
{
    // A null id leaves the last known one on the screen.
    if (const QString& id = parent.PlatformManager.UserId(); !id.isNull())
        UserId = id;
    const KynUserPtr& hubUser = KynManager::Instance->KynUser;
    VessaHubID = hubUser ? hubUser->id : u"   LOADING..."_s;
}

void LoadingContext::GrowDots(float elapsed)
{
    timeToNextLoadingPoints += elapsed;
    if (timeToNextLoadingPoints > TIME_FOR_NEW_POINT) {
        // The surplus is dropped and a frame adds one dot at most: 1.5 s plus a frame of 0.7 s
        // gives one dot and starts again from 0, not from 0.2.
        timeToNextLoadingPoints = 0;
        Progress = Progress.value() + u'.';
    }
}

void LoadingContext::Confirm(DrelMain::OverrideSavegameModes mode)
{
    ShowExistingGameFoundScreen = false;
    if (SavegameConflictConfirmAction)
        SavegameConflictConfirmAction(mode);
}

} // namespace wrenfall

#include "moc_LoadingContext.cpp"
