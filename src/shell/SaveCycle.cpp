/*
 * Turns the timer, pauses, the player's wish and earlier failures into save requests, which all
 * pass through `SaveWithOutcome` and, unless refused, reach `Start`. The storage reports back to
 * `OnSaveDone`. A failure stops the game and marks the save for a retry with growing waits; a
 * later success clears the marks and resumes the game.
 */
#include "shell/SaveCycle.h"

#include "analytics/Tracking.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "hub/KynManager.h"
#include "hub/PlatformManager.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "save/BaseStorage.h"
#include "screens/meta/MetaContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "shell/MarlMain.h"
#include "shop/PremiumManager.h"

namespace wrenfall {
namespace {

using States = DrelMain::GameLoadingStates;

/// A pause this soon after a save needs no other.
constexpr qint64 FRESH_SAVE_MS = 1000;

} // namespace

bool SaveCycle::Save(bool saveRemote, Callback callback)
{
    return SaveWithOutcome(saveRemote,
                           [callback = std::move(callback)](Outcome outcome) { Answer(callback, outcome.Success); });
}

// The callback is called without a test, so it must hold a function. A refusal answers it before
// this returns, with all three parts of the outcome false.
bool SaveCycle::SaveWithOutcome(bool saveRemote, OutcomeCallback callback)
{
    const bool isInError = main.State() == States::Error;
    // A save for the server or in the error state does not wait for the offline revenue.
    // `IsBlocked` comes first because the later checks dereference the root.
    if (!IsBlocked() && (saveRemote || isInError || !WaitsForOfflineRevenue())) {
        const double playTime = Ingame::Instance->CoreModel->Score.SecondsAfterFirstStart;
        Preferences::Instance->SetFloat(u"SecondsAfterFirstStart"_s, static_cast<float>(playTime));
        if (main.IsGameRunning() || isInError) {
            Start(saveRemote, std::move(callback));
            return true;
        }
    }
    callback({});
    return false;
}

void SaveCycle::ForceSave(bool asPlayer, Callback callback)
{
    // Set before saving, as `OnFailed` reads it to decide whether the player is told. A refusal
    // restores the old value, so a player's save already under way still reports its failure.
    const bool wasInProgress = std::exchange(playerSaveInProgress, true);
    if (!Save(asPlayer, std::move(callback)))
        playerSaveInProgress = wasInProgress;
    if (asPlayer)
        timeSinceLastPlayerSave = 0;
}

void SaveCycle::SaveIfNecessary(float delta)
{
    timeToSave -= delta;
    // Only `Start` resets the timer and `ShouldSave`, so a refused save leaves both as they are
    // and stays due.
    if (timeToSave < 0 || (Ingame::Instance && Ingame::Instance->ShouldSave))
        Save(false);
    timeSinceLastPlayerSave += delta;
}

void SaveCycle::SaveForPause(bool wasSuspended)
{
    if (wasSuspended && !pauseSaveRefused)
        return;
    // With a save at 5000 ms, a pause at 5800 writes nothing, while one at 6001 saves again.
    // Without an earlier save nothing is fresh.
    const bool isFresh = timeOfLastSave && Engine::Instance->Clock.RunningMs() - *timeOfLastSave <= FRESH_SAVE_MS;
    pauseSaveRefused = !isFresh && !Save(false);
}

void SaveCycle::UpdateRetry(float delta)
{
    timeToRetry -= delta;
    // A blocked save would be refused anyway, and trying it would use up an attempt and double the
    // wait.
    if (triedToSave && !IsBlocked())
        RetryLoadSave();
}

bool SaveCycle::RetryLoadSave()
{
    if (!main.HasStorage() || timeToRetry > 0)
        return false;
    if (!PremiumManager::IsInitialized() || !MetaManager::IsInitialized())
        main.RefreshMetaManager();
    // The waits are 1, 2, 4, 8 seconds and so on, until a success or `Abandon` sets the count back
    // to 0.
    timeToRetry = std::exp2(static_cast<float>(retryAttempts++));

    const bool loadFailed = std::exchange(triedToLoad, false);
    if (std::exchange(triedToSave, false)) {
        // A refused save never reaches `OnFailed`, so the mark has to be put back here.
        if (!Save(false))
            triedToSave = true;
    } else if (loadFailed) {
        main.RestartLoad();
    }
    return true;
}

void SaveCycle::Abandon()
{
    // The storage is not stopped: the abandoned save still answers its caller, but its outcome no
    // longer touches the state here.
    ++generation;
    saveStarted = playerSaveInProgress = false;
    isFailing = interruptedGame = triedToSave = triedToLoad = false;
    retryAttempts = 0;
}

bool SaveCycle::IsBlocked() const
{
    // Once this returns false, the root and its `CoreModel` exist, which `WaitsForOfflineRevenue`
    // and `Start` rely on.
    return main.HasPendingWork() || MetaManager::TransactionInProgress() || !main.HasStorage() || !Ingame::Instance
        || !Ingame::Instance->CoreModel;
}

/// Until the player has chosen whether to double it, the old file keeps that choice open.
bool SaveCycle::WaitsForOfflineRevenue() const
{
    const GameViewContext* view = Ingame::Instance->CoreGameViewContext;
    return !view || (view->PopupContext->ShowOfflineSummary && !view->Model->OfflineRevenueApplied());
}

void SaveCycle::Start(bool saveRemote, OutcomeCallback callback)
{
    if (KynManager::Instance->KynUser)
        KynManager::Instance->UpdateGame(main.PlatformManager.UserId(), MarlMain::Instance->GetVessaHubMetaData());

    const Ingame& ingame = *Ingame::Instance;
    // An event workshop that no longer fits the active event is left out of the save.
    const auto eventGame = DrelMain::EventSaveFitsActiveEvent(ingame.EventModel.get()) ? ingame.EventModel : nullptr;
    const bool isOffline = ingame.CoreModel->OfflineMode() || (eventGame && eventGame->OfflineMode());
    timeToSave = isOffline ? UNFOCUSED_SAVE_TIME : SAVE_TIME;

    Log::Info(u"Saving..."_s);
    saveStarted = true;
    // This save takes its copy now. A request that comes while it runs asks for the next one.
    Ingame::Instance->ShouldSave = false;
    BaseStorage& storage = main.BaseStorage;
    const bool toServer = NeedsServerCopy(saveRemote, eventGame.get());
    // The count of local writes is taken before the save, so a rise shows that the file was
    // written even if the save failed later. From 4 to 5 with an error gives no success, but a
    // local copy.
    auto done = [this, &storage, callback = std::move(callback), startedIn = generation,
                 isSent = toServer && !main.IsSuspended,
                 earlierWrites = storage.LocalStorage.TimesSaved()](const QString& error) {
        if (startedIn == generation)
            OnSaveDone(error);
        const bool success = error.isEmpty();
        callback({success, storage.LocalStorage.TimesSaved() > earlierWrites, success && isSent});
    };
    storage.Save(ingame.CoreModel, eventGame, std::move(done), false, toServer);
    MetaManager::Instance->SaveOptions();
}

bool SaveCycle::NeedsServerCopy(bool saveRemote, const GameModel* eventGame) const
{
    // The first save of an event goes to the server unasked, as do saves while no server save has
    // been received. A guest or a poor connection rules out the copy in any case.
    const bool isNewEvent = eventGame && !main.BaseStorage.LocalStorage.EventGame;
    return !main.IsGuest && (saveRemote || isNewEvent || !MetaManager::ReceivedServerSave())
        && main.BaseStorage.IsConnectedProperly();
}

void SaveCycle::OnSaveDone(const QString& error)
{
    saveStarted = false;
    if (error.isEmpty())
        OnSaved();
    else if (error == LocalStorage::LOCAL_DATA_CLEARED)
        // A hard reset deleted the files on purpose, and the game is about to end.
        Log::Info(u"Not saved: the local data is cleared"_s);
    else
        OnFailed(error);
    // Cleared last, because `OnFailed` still needs it.
    playerSaveInProgress = false;
}

void SaveCycle::OnSaved()
{
    Log::Info(Format(u"Saved {0}!", ++numSaves));
    if (!MetaManager::ReceivedServerSave() && !main.IsGuest)
        main.RefreshMetaManager();
    timeOfLastSave = Engine::Instance->Clock.RunningMs();
    if (Ingame::Instance)
        Tracking::Manager().TrackTimeSinceStart(Ingame::Instance->CoreModel->Score.ElapsedSinceStartDay);

    isFailing = triedToSave = false;
    retryAttempts = 0;
    // After a success, the next failure is retried without delay, and the waits begin only after
    // that.
    timeToRetry = 0;
    if (std::exchange(interruptedGame, false))
        main.TransitionState(States::Running);
}

void SaveCycle::OnFailed(const QString& error)
{
    const QString message = u"Error while saving game: "_s + error;
    Log::Error(message);

    const bool isFirstFailure = !std::exchange(isFailing, true);
    const bool isJustOffline = error.contains(u"Code 0"_s);
    if (!isJustOffline)
        Tracking::Manager().TrackException(error, isFirstFailure);
    if (isFirstFailure) {
        // Asked before `ErrorOccured` stops the game, and only at the first failure: later ones
        // find it stopped already and would lose the wish to resume.
        interruptedGame = main.IsGameRunning();
        main.ErrorOccured(message);
    }
    triedToSave = true;

    if (playerSaveInProgress && Ingame::Instance)
        Ingame::Instance->MetaContext->ShowTransactionMessage(u"PlayerSaveError"_s, error);
}

} // namespace wrenfall
