/*
 * Drives the game frame by frame once loading is over. An update first rebuilds the root if that
 * was asked for, then handles the back key, a guest's login and the session count, then lets the
 * game play or, while it is halted, updates only what is on view. The save state and the messages
 * about the server's verdict come last, so they reflect what the frame has just done. Flags make
 * the launch link, the login and the session count happen once until ReinitState clears them.
 */
#include "shell/loading/RunningState.h"

#include "analytics/Tracking.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "hub/GameIdentity.h"
#include "hub/PlatformManager.h"
#include "loca/LocaHelper.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "save/BaseStorage.h"
#include "screens/hub/KynContext.h"
#include "screens/meta/MetaContext.h"
#include "screens/workshop/FTUEContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/PopupContext.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/money/MoneyContext.h"
#include "shell/Ingame.h"
#include "shop/PremiumManager.h"
#include "ui/popups/PopupManager.h"

namespace wrenfall {
namespace {

/// After a frame this long, in seconds, whatever was selected or in flight is out of date.
constexpr float LONG_FRAME = 5;

bool CloseTopPopup(PopupManager& popups)
{
    const bool hasPopup = !popups.IsStackEmpty();
    if (hasPopup)
        popups.CloseTopPopup();
    return hasPopup;
}

} // namespace

void RunningState::EnterState()
{
    // The flag is set before the call, so entering this state again does not handle the launch
    // link a second time.
    if (!std::exchange(launchLinkHandled, true))
        parent.OnDeepLinkActivated({});
}

void RunningState::ReinitState()
{
    hideQuitWithBack = 0;
    handlingGuestLogIn = sessionIncreased = launchLinkHandled = false;
}

void RunningState::Update(float elapsed)
{
    Ingame& ingame = *parent.Ingame;
    // A rebuild waits until no save is under way. It ends the update, because the reference to the
    // old root must not be used after it.
    if (ingame.RecreateInstance && !parent.SaveStarted())
        return parent.RebuildIngame();

    if (Engine::Instance->BackKeyPressed)
        HandleBackButton(ingame);
    UpdateQuitHint(ingame, elapsed);
    HandleGuestLogsIn();
    CountSession(ingame);

    if (ingame.ActiveView().ShowsBoard())
        ingame.ActiveView().Board->Update();
    if (ingame.Running) {
        Play(ingame, elapsed);
    } else {
        ingame.ActiveView().Update(elapsed);
        ingame.MetaContext->Update(elapsed);
    }

    PublishSaveState();
    ShowServerVerdict(ingame);
    ShowRefusalNotice(ingame);
    parent.Saves.UpdateRetry(elapsed);
}

// One press does one thing: it closes what is open, else returns to the core tab, else shows the
// quit hint. Only a press while the hint is visible, or while the meta manager has an error, goes
// on to quit. In development the game only loses its focus instead.
void RunningState::HandleBackButton(Ingame& ingame)
{
    if (CloseSomething(ingame))
        return;
    if (ingame.ActiveGameTab.value() != Ingame::CORE_TAB) {
        ingame.SetActiveGameTab(Ingame::CORE_TAB);
    } else if (!MetaManager::HasError() && !ingame.MetaContext->ShowQuitWithBack) {
        ingame.MetaContext->ShowQuitWithBack = true;
        hideQuitWithBack = HIDE_QUIT_WITH_BACK_TIME;
    } else if (GameSettings::Instance->Development) {
        parent.OnApplicationFocus(false);
        Log::Info(u"QUIT!"_s);
    } else {
        parent.Quit();
    }
}

/// From the front to the back. False when nothing is open.
bool RunningState::CloseSomething(Ingame& ingame)
{
    GameViewContext& view = ingame.ActiveView();
    // The chain stops at the first part that closes something, so things lying on top of each
    // other take one press each.
    if (CloseTopPopup(ingame.MetaContext->kynContext->Popups()) || CloseTopPopup(parent.PopupManager)
        || ingame.MetaContext->HandleBackButton() || view.PopupContext->HandleBackButton())
        return true;

    const bool showsBoard = ingame.ActiveGameTab.value() == Ingame::CORE_TAB || ingame.IsInEventTab();
    // While the tutorial holds its factory selected, letting go of it would close nothing.
    if (!showsBoard || !view.HasSelection() || view.FTUEContext->HideEverythingButFactorySelection)
        return false;
    view.Deselect();
    return true;
}

void RunningState::UpdateQuitHint(Ingame& ingame, float elapsed)
{
    if (!ingame.MetaContext->ShowQuitWithBack)
        return;
    // Runs in the same frame as the press. A frame of 0.5 s leaves 1.5 of the 2 seconds, while one
    // of 2 s or more hides the hint at once.
    hideQuitWithBack -= elapsed;
    ingame.MetaContext->ShowQuitWithBack = hideQuitWithBack > 0;
}

void RunningState::HandleGuestLogsIn()
{
    const PlatformManager& platform = parent.PlatformManager;
    BaseStorage& storage = parent.BaseStorage;
    // Acts only when the platform has a real user while the storage still belongs to a guest, and
    // not during a save, which began under the guest's identity.
    if (handlingGuestLogIn || !storage.IsGuest() || platform.IsGuest() || parent.SaveStarted())
        return;
    Log::Info(u"handleGuestLogsIn"_s);
    // Set before the ids are compared, so a login that kept the guest's id is not looked at again
    // every frame.
    handlingGuestLogIn = true;
    if (storage.UserId() == platform.UserId())
        return;
    // The storage gets the new identity before the meta data is refreshed.
    storage.SetUser(platform.UserId(), platform.Username(), platform.GameAuthToken());
    parent.IsGuest = false;
    parent.RefreshMetaManager();
}

void RunningState::CountSession(Ingame& ingame)
{
    // The guest test comes first and leaves the flag alone, so a guest who logs in later still
    // gets the session counted, once.
    if (parent.BaseStorage.IsGuest() || std::exchange(sessionIncreased, true))
        return;
    ingame.CoreModel->Score.NewSession(parent.TimeSinceLastStart);
    ingame.CoreModel->Score.Resubmit();
}

void RunningState::Play(Ingame& ingame, float elapsed)
{
    PremiumManager::Instance->Update(elapsed);
    MetaManager::Instance->Update(elapsed);
    ingame.Update(elapsed);
    // Comes after the update, so the money is reloaded from a workshop in which the long time has
    // already passed.
    if (elapsed > LONG_FRAME) {
        ingame.CoreGameViewContext->Disable();
        ingame.ActiveView().VisibleMoney->ReloadMoney();
    }
    parent.Saves.SaveIfNecessary(elapsed);
    // Takes the frame loop's own time, not the elapsed time that the rest of this method uses.
    Tracking::Manager().UpdateFirstDayTracking(FrameLoop::Instance->DeltaTime());
}

void RunningState::PublishSaveState()
{
    using enum DrelMain::SaveState;
    // A save under way outranks the other two: TooEarly is reported only when none has started.
    parent.CurrentSaveState = parent.SaveStarted() ? InProgress : parent.Saves.IsTooEarlyForPlayer() ? TooEarly : Ready;
}

void RunningState::ShowServerVerdict(Ingame& ingame)
{
    ServerResponseHandler& verdict = parent.ServerResponseHandler;
    const bool owesVideo = parent.BaseStorage.RemoteStorage.GetVideoCreditPopup;
    // The order of the branches is the order of importance, and one call shows one message at
    // most. Withheld time is mentioned only when none of the findings above it applies.
    if (verdict.ShouldShowIntegrityError()) {
        ingame.MetaContext->ShowTransactionMessage(u"SavegameIntegrityError"_s, {}, false, owesVideo);
    } else if (verdict.ShouldShowTimeCheatError()) {
        const QString excess = LocaHelper::AsTimeString(verdict.GetTimeCheatDiff(), true, true);
        ingame.MetaContext->ShowTransactionMessage(u"SavegameTimeCheatError"_s, excess, false, owesVideo);
    } else if (verdict.ShouldShowSavegameRestored()) {
        ingame.MetaContext->ShowTransactionMessage(u"SavegameRestored"_s);
    } else if (verdict.ShouldShowTimeAwayTakenBack()) {
        const QString excess = LocaHelper::AsTimeString(verdict.GetTimeCheatDiff(), true, true);
        ingame.MetaContext->ShowTransactionMessage(u"SavegameTimeAwayTakenBack"_s, excess);
    } else if (verdict.GetWithheldTime() > 0) {
        const QString withheld = LocaHelper::AsTimeString(verdict.GetWithheldTime(), true, true);
        ingame.MetaContext->ShowTransactionMessage(u"SavegameTimeAwayWithheld"_s, withheld);
    } else {
        // Without a message there is nothing to reset, so this skips ResetErrors.
        return;
    }
    verdict.ResetErrors();
}

void RunningState::ShowRefusalNotice(Ingame& ingame)
{
    // The open message is tested first, so the notice is not taken while another message is
    // showing and waits for a later frame.
    if (!ingame.MetaContext->TransactionPopup && GameIdentity::TakeRefusalNotice())
        ingame.MetaContext->ShowTransactionMessage(u"UserRefusedMessage"_s);
}

} // namespace wrenfall
