/*
 * Drives the program from its start into play through a table of loading states, one of them
 * current at a time. Each frame checks that the in-game root exists where the state needs it, then
 * the timeout, and then passes the elapsed clock time to the current state and the loading screen.
 * TransitionState is the regular way between states, while ErrorOccured jumps straight to the
 * error state. Full restarts and rebuilds drop the in-game root before they enter the chain again.
 * Pause and focus changes share one path, which saves and stops the loading timer.
 */
#include "shell/DrelMain.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "platform/accounts/SignInPrompt.h"
#include "save/BaseStorage.h"
#include "save/UnbiasedTime.h"
#include "screens/meta/MetaContext.h"
#include "screens/workshop/FTUEContext.h"
#include "screens/workshop/GameViewContext.h"
#include "shell/Ingame.h"
#include "shell/loading/InitializeGameState.h"
#include "shell/loading/LoadingContext.h"
#include "shell/loading/RunningState.h"
#include "shell/loading/StorageStates.h"
#include "shell/loading/WaitingStates.h"
#include "shop/PremiumManager.h"

#include <QMetaEnum>

namespace wrenfall {
namespace {

using States = DrelMain::GameLoadingStates;

/// A longer frame can only be a fault of the clock.
constexpr int MAX_ELAPSED_SECONDS = 86'400'000;

bool IsOneOf(States state, std::initializer_list<States> candidates)
{
    return std::ranges::find(candidates, state) != candidates.end();
}

// InitGame is not in the list, because RebuildIngame enters it with the root already dropped.
bool NeedsIngame(States state)
{
    return IsOneOf(state,
                   {States::WaitForDependenciesState, States::VessaHubLogin, States::Privacy, States::WaitForServerSync,
                    States::ProcessOfflineProgress, States::Running});
}

// Running lasts as long as the play does, and SavegameConflict waits for the player's answer, so a
// time limit would cut them off.
bool CanTimeOut(States state)
{
    return !IsOneOf(state,
                    {States::Running, States::Error, States::Privacy, States::SavegameConflict, States::LoadStorage});
}

} // namespace

// The text is the enumerator's own name. It also becomes part of tracked event names, so renaming
// a state changes those.
QString ToText(DrelMain::GameLoadingStates state)
{
    return ToText(QMetaEnum::fromType<States>().valueToKey(static_cast<int>(state)));
}

DrelMain::DrelMain(const Collaborators& with)
    : BaseStorage(with.Storage), PlatformManager(with.Platform), PopupManager(with.Popups), shop(with.Shop),
      loadingTimer(Engine::Instance->Clock)
{
    IAPEnabled = Constants::Instance->Get(Constants::Type::IAPEnabled) == u"true"_s;
    LoadingContext.Emplace(*this);
    ConnectManagers();
    BuildStates();

    Engine& engine = *Engine::Instance;
    subscriptions = {
        engine.DeepLinkActivated.Subscribe([this](const QString& link) { OnDeepLinkActivated(link); }),
        engine.PauseChanged.Subscribe([this](bool pause) { OnApplicationPause(pause); }),
        engine.FocusChanged.Subscribe([this](bool focus) { OnApplicationFocus(focus); }),
        engine.Loop.EveryFrame([this](float) { Update(); }),
    };
    // Comes last, because it needs the filled state table. No state is current yet, so none is
    // exited.
    TransitionState(States::CheckFirebaseDependenciesState);
}

DrelMain::~DrelMain() { DropIngame(); } // while the screens can still reach this object whole

void DrelMain::ConnectManagers()
{
    // The handler is bound by its address, so the callback works on this object's own handler and
    // not on a copy.
    MetaManager::Instance->SetOnGameUpdatedFromServerCallback(
        std::bind_front(&wrenfall::ServerResponseHandler::OnReloadGameFromServer, &ServerResponseHandler));
    MetaManager::Instance->SetOnPremiumUpdatedFromServerCallback(
        std::bind_front(&PremiumManager::OnInventoryRefreshed, PremiumManager::Instance));
}

template <class Made>
void DrelMain::AddState(GameLoadingStates next)
{
    // The key comes from the state's class, so a second state with the same ID would replace the
    // first.
    states[Made::ID] = std::make_unique<Made>(LoadingState::Place{*this, Made::ID, next});
}

void DrelMain::BuildStates()
{
    AddState<CheckFirebaseDependenciesState>(States::LoadStorage);
    AddState<LoadStorageState>(States::LoadStorageFromServer);
    AddState<LoadStorageFromServerState>(States::InitGame);
    // No state in this table names SavegameConflict as its successor, so it takes an explicit
    // transition to get there.
    AddState<SavegameConflictState>(States::InitGame);
    AddState<InitializeGameState>(States::WaitForDependenciesState);
    AddState<WaitForDependenciesState>(States::VessaHubLogin);
    AddState<VessaHubLoginState>(States::Privacy);
    AddState<PrivacyState>(States::WaitForServerSync);
    AddState<WaitForServerSync>(States::ProcessOfflineProgress);
    AddState<ProcessOfflineProgressState>(States::Running);
    AddState<RunningState>(States::Error);
    AddState<ErrorState>(States::Error);
}

// The frame

void DrelMain::Update()
{
    // The restart has already changed the state and updated the loading screen. The clock is not
    // read in this frame, so its time counts in the next one.
    if (RestartIfIngameIsMissing())
        return;
    CheckLoadingTimeout();
    const float elapsed = TakeElapsedTime();
    currentState->Update(elapsed);
    LoadingContext->Update(elapsed);
}

bool DrelMain::RestartIfIngameIsMissing()
{
    if (wrenfall::Ingame::Instance || !NeedsIngame(State()))
        return false;
    Log::Error(u"No Ingame.Instance in state "_s + ToText(State()));
    Tracking::Manager().TrackEvent(u"NoIngame"_s + ToText(State()));
    // The player is the same, so their files and records stay.
    DropIngame();
    RestartLoading();
    return true;
}

void DrelMain::CheckLoadingTimeout()
{
    const Preferences& preferences = *Preferences::Instance;
    // The limit applies to each state by itself, as every change of state restarts the timer.
    // Without either consent key it does not apply at all. A state stuck in InitGame reports
    // TIMEOUT_InitGame.
    if (loadingTimer.ElapsedMs() > LOADING_TIMEOUT_MS && CanTimeOut(State())
        && (preferences.HasKey(u"ConsentPC"_s) || preferences.HasKey(u"Consent"_s)))
        ErrorOccured(u"TIMEOUT_"_s + ToText(State()));
}

float DrelMain::TakeElapsedTime()
{
    const UnbiasedTime& time = *UnbiasedTime::Instance;
    if (time.Failed())
        BaseStorage.OutdatedMeta = true;

    const double previous = std::exchange(lastUpdateTime, time.TimeInSeconds());
    // The first frame has no predecessor and counts as 0, and so does a clock that went back. From
    // 1000.0 to 1000.5 gives 0.5.
    const double elapsed = previous > 0 ? std::max(lastUpdateTime - previous, 0.0) : 0;
    if (elapsed <= MAX_ELAPSED_SECONDS)
        return static_cast<float>(elapsed);
    // Too long a frame is reported and counts as 0, not as the limit, so it brings no progress.
    Tracking::Manager().TrackException(
        Format(u"Very high elapsed {0}", Saturate<qint64>(elapsed) / MAX_ELAPSED_SECONDS), false);
    return 0;
}

// The state machine

DrelMain::GameLoadingStates DrelMain::State() const { return currentState->SelfState; }

void DrelMain::TransitionState(GameLoadingStates newState)
{
    Log::Info(Format(u"DrelMain::TransitionState {0} -> {1}", currentState ? ToText(State()) : QString(), newState));
    if (currentState) {
        // Measured before the exit, so the log shows the old state's time without its exit work,
        // which falls to the new state.
        TrackAndRestart(currentState->NextState, u"StartUp"_s);
        currentState->ExitState();
    }
    // Switched between exit and entry, so State() names the old state while it exits and the new
    // one while it enters.
    currentState = states.at(newState).get();
    currentState->EnterState();
}

void DrelMain::TrackAndRestart(GameLoadingStates nextState, const QString& category)
{
    // `nextState` is the planned successor of the state being left. A restart or a detour may
    // really enter another one.
    Log::Info(Format(u"{0} - DrelMain: {1}, next: {2}", category, loadingTimer.ElapsedMs(), nextState));
    loadingTimer.Restart();
}

void DrelMain::ErrorOccured(const QString& message)
{
    // EnterState does not run here either, and the timer goes on. Error is exempt from the
    // timeout, so no second error follows from that.
    currentState = states.at(States::Error).get();
    errorMsg = message;
    Tracking::Manager().TrackEvent(message);
}

void DrelMain::OnLoadFailed(const QString& error)
{
    const QString message = u"Error while loading game: "_s + error;
    Log::Error(message);
    Tracking::Manager().TrackException(error, true);
    // Error does not need the in-game root, so the next frame does not take it for missing.
    DropIngame();
    ErrorOccured(message);
    Saves.MarkLoadFailed();
}

void DrelMain::ReinitGame(bool keepWorkshop)
{
    Log::Info(keepWorkshop ? u"Clear everything but the workshop..."_s : u"Clear everything..."_s);
    DropIngame();
    if (keepWorkshop)
        BaseStorage.LocalStorage.SetServerRecordsAside();
    else
        BaseStorage.LocalStorage.ClearLocalData();
    // A failure here is only logged, so that the game still loads again after its data has been
    // changed.
    try {
        MetaManager::Instance->NewUser();
        PremiumManager::Instance->NewUser();
    } catch (const std::exception& failure) {
        Log::Error(u"Error during re-init game:"_s + ToText(failure.what()));
    }
    RestartLoading();
    Log::Info(u"Clear everything complete!"_s);
}

void DrelMain::RestartLoading()
{
    BaseStorage.OverridenStoreObject = BaseStorage.CurrentStoreObject = BaseStorage.CurrentEventObject = nullptr;
    hasStorage = false;
    Saves.Abandon();
    for (const auto& state : states | std::views::values)
        state->ReinitState();
    // The chain is taken up at LoadStorage, so the Firebase check is not repeated.
    TransitionState(States::LoadStorage);
    // Done here because Update skips the loading screen in a frame that restarts.
    LoadingContext->Update(0);
}

void DrelMain::RestartLoad()
{
    // Only this state is reset, and the chain goes on from it without another run of LoadStorage.
    states.at(States::LoadStorageFromServer)->ReinitState();
    TransitionState(States::LoadStorageFromServer);
}

void DrelMain::RebuildIngame()
{
    // The save and the active tab come from the old root, so both must be taken before DropIngame.
    BaseStorage.Save(Ingame->CoreModel, Ingame->EventModel, {}, true, false);
    static_cast<InitializeGameState&>(*states.at(States::InitGame)).PrepareRebuild(Ingame->ActiveGameTab);
    static_cast<VessaHubLoginState&>(*states.at(States::VessaHubLogin)).SkipNextWait();
    states.at(States::Privacy)->ReinitState();
    // The workshops were played until now, so there is no absence to catch up on.
    SetLastSessionTimes(0, 0);

    // The old screens go at the end of this frame, before the next one reloads the workshop under them.
    DropIngame();
    TransitionState(States::InitGame);
}

void DrelMain::DropIngame()
{
    // Cleared first, so that code which runs during the teardown finds no root through it.
    wrenfall::Ingame::Instance = nullptr;
    Ingame.Reset();
}

// Calls of the states

void DrelMain::SetLastSessionTimes(float core, float event)
{
    FirstUpdateAfterLoad = TimeSinceLastStart = core;
    FirstUpdateAfterLoadEvent = event;
}

void DrelMain::SetStorage()
{
    IsGuest = BaseStorage.IsGuest();
    PremiumManager::Instance->SetStorage(&BaseStorage);
    MetaManager::Instance->SetStorage(BaseStorage);
    // Set last, so HasStorage turns true only after both managers have been given the storage.
    hasStorage = true;
}

void DrelMain::RefreshMetaManager() { MetaManager::Instance->Refresh(); }

void DrelMain::OpenSavegameConflictPopup(std::function<void(OverrideSavegameModes)> callback)
{
    // Set before the screen shows, so that an answer finds its callback.
    LoadingContext->SavegameConflictConfirmAction = std::move(callback);
    LoadingContext->ShowExistingGameFoundScreen = true;
}

bool DrelMain::EventSaveFitsActiveEvent(const GameModel* save)
{
    const auto event = MetaManager::Instance->GetActiveEvent();
    // Also false for a null save, without an active event, or without an in-game root.
    return save && event && save->IsOfEvent(*event) && wrenfall::Ingame::Instance
        && !wrenfall::Ingame::Instance->MetaContext->NeedsUpdateForEvent(false, true);
}

// Calls of the platform

void DrelMain::OnApplicationPause(bool pause)
{
    Log::Info(Format(u"OnApplicationPause {0}", pause));
    // Losing the focus leads here as well, so a second pause can come while the game is suspended.
    // A resume with no pause before it does nothing.
    const bool wasSuspended = std::exchange(IsSuspended, pause);
    if (pause) {
        // IsSuspended is already true at this point, so the save is written within the call,
        // before the flush.
        Saves.SaveForPause(wasSuspended);
        BaseStorage.LocalStorage.Flush();
        // Time spent paused must not count towards the loading timeout.
        loadingTimer.Stop();
    } else if (wasSuspended) {
        PremiumManager::Instance->ResumeAfterSuspend();
        Constants::Instance->RefreshRemoteConfig();
        loadingTimer.Start();
    }
}

void DrelMain::OnApplicationFocus(bool focus)
{
    Log::Info(Format(u"OnApplicationFocus {0}", focus));
    if (Ingame)
        Ingame->SetOfflineMode(!focus);
    if (focus)
        Saves.CapTimer();
    OnApplicationPause(!focus);
}

void DrelMain::OnDeepLinkActivated(const QString& link)
{
    const QString& opened = link.isNull() ? Engine::Instance->LaunchLink : link;
    // A link that arrives during loading or before the tutorial is complete does not change the
    // tab.
    if (opened.contains(u"event"_s) && IsGameRunning() && Ingame
        && !Ingame->CoreGameViewContext->FTUEContext->TutorialIncomplete)
        Ingame->SetActiveGameTab(Ingame::EVENT_TAB);
}

void DrelMain::Quit()
{
    // Pending work would refuse the save. The program's end waits for it, and then loses the focus itself.
    if (!HasPendingWork()) {
        // Has to come before the loss of focus, whose pause path does the saving.
        Saves.ExpectLastSave();
        OnApplicationFocus(false);
    }
    Engine::Instance->QuitRequested = true;
}

bool DrelMain::HasPendingWork() const { return SaveStarted() || BaseStorage.PendingNonBlockingCalls(); }

void DrelMain::AbandonPendingWork()
{
    // Both things that HasPendingWork looks at are given up before the last save is expected.
    BaseStorage.AbandonPendingCalls();
    Saves.Abandon();
    Saves.ExpectLastSave();
}

SignInPrompt* DrelMain::GetSignInPrompt() { return SignInPrompt::Instance; }

} // namespace wrenfall

#include "moc_DrelMain.cpp"
