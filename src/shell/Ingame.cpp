/*
 * Builds the core and the event workshop from their saves or afresh, shows one of them at a time
 * and steps both in `Update`. The constructor prepares options and screens; `InitCoreGame` has to
 * follow, as `Update` returns at once while there is no `CoreModel`. Both workshops are loaded
 * through `LoadWorkshop`, and the tab then decides which one is shown. `GameModel` and
 * `GameViewContext` refer to the shown workshop, so `ShowWorkshop` changes them together.
 */
#include "shell/Ingame.h"

#include "analytics/Tracking.h"
#include "config/Constants.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/io/Assets.h"
#include "hub/PlatformManager.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/MultiBuyHelper.h"
#include "save/BaseStorage.h"
#include "screens/meta/EventOverlayContext.h"
#include "screens/meta/MetaContext.h"
#include "screens/meta/blueprints/BlueprintsContext.h"
#include "screens/meta/events/EventGoalsContext.h"
#include "screens/workshop/FTUEContext.h"
#include "screens/workshop/GameViewContext.h"
#include "screens/workshop/board/BoardContext.h"
#include "screens/workshop/money/AnimatedTransportItemsSetter.h"
#include "screens/workshop/money/MoneyContext.h"
#include "screens/workshop/side/MultiplierContext.h"
#include "shell/DrelMain.h"
#include "shell/WorkshopStep.h"
#include "shell/hosts/WorkshopHost.h"
#include "ui/assets/DrelAssetBundlesLoader.h"

#include <QScopedValueRollback>

namespace wrenfall {
namespace {

/// A new player keeps the variant of each experiment that they start with.
void FixRemoteConstants()
{
    Constants& constants = *Constants::Instance;
    constants.GetRemoteString(u"IronSourceSegment"_s, true, true);
    constants.GetRemoteString(u"UsedRewardFilter"_s, true, true);
    constants.GetRemoteBool(u"ConfirmationNeeded"_s, true, true);
    constants.GetRemoteString(u"FriendRewardPoints"_s, true, true);
    constants.GetRemoteLong(u"FavorMissionRank"_s, true, true);
    constants.GetRemoteString(u"TutorialPlacement"_s, true, true);
    const QString bucket = u"ConversionPromoVersion"_s;
    Tracking::TrackTenjinUserBucket(bucket, static_cast<int>(constants.GetRemoteLong(bucket, true, true)));
}

// The options of `MetaManager` win over those in the local save. Defaults are made when neither
// has them, so the result is never null.
std::shared_ptr<Options> FindOptions(const BaseStorage& storage)
{
    if (auto options = MetaManager::Instance->Options())
        return options;
    return storage.LocalStorage.LocalOptions ? storage.LocalStorage.LocalOptions : std::make_shared<Options>();
}

void TrackNewGame()
{
    using namespace Tracking;
    const auto secondsSinceStart = static_cast<float>(Engine::Instance->Clock.RunningSeconds());
    Manager().SetCustomData(Events::NewGame, CustomMetrics::SecondsSinceLastTime, secondsSinceStart);
    Manager().SetCustomData(Events::NewGame, CustomDimensions::PayingUser, u"Free"_s);
    Manager().TrackEvent(Events::NewGame, EventCategories::UserSessions);
}

void TrackNewEventGame(const QString& eventName)
{
    Tracking::Manager().TrackEvent(Tracking::Events::NewEventGame, Tracking::EventCategories::UserSessions, eventName);
    Tracking::Manager().StartEvent(eventName);
}

Qt::KeyboardModifiers HeldKeys()
{
    const Keyboard& keys = Engine::Instance->Keys;
    Qt::KeyboardModifiers held;
    held.setFlag(Qt::ShiftModifier, keys.IsDown(Qt::Key_Shift));
    held.setFlag(Qt::ControlModifier, keys.IsDown(Qt::Key_Control));
    held.setFlag(Qt::MetaModifier, keys.IsDown(Qt::Key_Meta));
    return held;
}

void ApplyTimeWarp(GameModel* model)
{
    if (!model || model->TimeWarp <= 0)
        return;
    Log::Info(Format(u"Timewarp {0} {1}", model->GameType, model->TimeWarp));
    model->BigUpdate(model->TimeWarp, true);
    // Cleared once it is applied, or the next frame would run the same span again.
    model->TimeWarp = 0;
}

} // namespace

Ingame::Ingame(BaseStorage& storage, const QString& showTab) : Storage(storage)
{
    IsDrel = DrelMain::IsDrel;
    HasIAPEnabled = DrelMain::IAPEnabled;
    IsGuestUser = PlatformManager::Instance->IsGuest();
    if (!storage.CurrentStoreObject)
        FixRemoteConstants();
    Options = FindOptions(storage);
    MetaContext.Emplace();
    // Borrows a popup context from `MetaContext`, which therefore has to exist first.
    EventOverlayContext.Emplace(*MetaContext->IAPPopupContext);
    ActiveGameTab = showTab.isNull() ? CORE_TAB : showTab;
    Running = true;
}

// Building the workshops

void Ingame::InitCoreGame(bool reset)
{
    const bool isNew = !Storage.CurrentStoreObject;
    if (isNew)
        TrackNewGame();
    CoreModel = isNew ? std::make_shared<wrenfall::GameModel>() : Storage.CurrentStoreObject;
    // With `reset` and a save, the saved model object stays and is reloaded with the flag set.
    // Only a missing save leads to a new model and to the new-game event.
    LoadWorkshop(CoreModel, isNew || reset, CORE_GAME, Assets::LoadText(u"Factories"_s).value(), CoreGameViewContext);
    // The blueprint rows exist before their tab is first shown.
    MetaContext->BlueprintsContext->Update(0);

    // On the events tab too, the core workshop is the active one until there is another.
    if (IsInEventTab())
        ShowWorkshop(*CoreGameViewContext, EVENT_TAB);
    else
        SetActiveGameTab(CORE_TAB);
}

bool Ingame::InitEventGame(bool reset)
{
    if (MetaContext->NeedsUpdateForEvent(false, false))
        return false;

    // An event has to be active here, since `IsOfEvent` and `JoinEvent` take it by reference.
    const std::shared_ptr<EventData> event = MetaManager::Instance->GetActiveEvent();
    // The save of another event counts as no save: a fresh model takes its place, and its
    // factories are loaded with the reset flag.
    const bool isNew = !Storage.CurrentEventObject || !Storage.CurrentEventObject->IsOfEvent(*event);
    if (isNew)
        TrackNewEventGame(event->Name);
    EventModel = isNew ? std::make_shared<wrenfall::GameModel>() : Storage.CurrentEventObject;
    // A save from before runs were told apart is taken for this run, and says so from now on.
    EventModel->JoinEvent(*event);
    LoadWorkshop(EventModel, isNew || reset, EVENT_GAME, DrelAssetBundlesLoader::LoadEventFactories().value(),
                 EventGameViewContext);

    if (IsInEventTab())
        SetActiveGameTab(EVENT_TAB);
    // Has the joined workshop saved soon, where the timer alone could take up to 180 seconds.
    ShouldSave = true;
    return true;
}

// The order matters: the model gets its surroundings before its factories, and the view is built
// on a model that is already loaded. The two updates with 0 then settle first the model and after
// it the view, without letting time pass.
void Ingame::LoadWorkshop(std::shared_ptr<wrenfall::GameModel> model, bool reset, const QString& gameType,
                          const QByteArray& factories, Child<wrenfall::GameViewContext>& view)
{
    AnimatedTransportItemsSetter::Instance->ResetInstances();
    model->SetSurroundings(WorkshopHost::Instance->Surroundings());
    // The previous view lives to the end of the frame, but its research list must not look at the factories again.
    (void)model->ResearchManager.SetOnResearchDoneCallback(nullptr);
    model->LoadFactories(reset, gameType, ParseFactoryTemplates(factories));
    view.Emplace(model);
    model->Update(0);
    view->Update(0);
}

// Only raises flags: `Update` returns at once from then on, until the owner has replaced the root.
// A second call overwrites `TriggerRestart`, so the last one decides.
void Ingame::OnRestart(bool forceRestart)
{
    TriggerRestart = forceRestart;
    RecreateInstance = true;
}

// Tabs

void Ingame::SetActiveGameTab(const QString& tab)
{
    // No view is set until the first workshop is shown. The selection is dropped even when the
    // switch itself is refused below.
    if (GameViewContext.value())
        ActiveView().MultiplierContext->DeselectMultiplier();
    // A switch requested from within another is dropped, not queued, so the outer one decides the
    // tab.
    if (tabSwitchInProgress)
        return;
    if (tab != META_TAB)
        MetaContext->StopBlueprintEditMode();

    const QScopedValueRollback switching(tabSwitchInProgress, true);
    NoRewardAnim = true;
    if (tab == EVENT_TAB)
        OpenEventTab();
    else if (tab == CORE_TAB || tab == DYNASTY_TAB || tab == META_TAB)
        ShowWorkshop(*CoreGameViewContext, tab);
    // Set after the workshop is swapped: until here, `IsInEventTab` still answers with the
    // previous tab.
    ActiveGameTab = tab;
    if (GameViewContext.value() && ActiveView().ShowsBoard())
        ActiveView().ShowBoardAsItStands();
    NoRewardAnim = false;
}

void Ingame::OpenEventTab()
{
    // Without an event model the workshop shown so far stays active, and the overlay is told of
    // the visit instead.
    if (EventModel)
        ShowWorkshop(*EventGameViewContext, EVENT_TAB);
    else
        EventOverlayContext->OnEventTabOpened();

    // Asks the core view for the tutorial state even when the event workshop is shown, so the core
    // workshop has to be loaded before this tab is opened.
    if (!CoreGameViewContext->FTUEContext->ExpeditionsBlocked && EventOverlayContext->ShowReady)
        Tracking::Manager().TrackEvent("EventReadyScreen");
    if (EventOverlayContext->EventGoals->RewardReadyToClaim)
        EventOverlayContext->EventGoals->OnOpenDetails();
}

void Ingame::ShowWorkshop(wrenfall::GameViewContext& view, const QString& tab)
{
    // The core, dynasty and blueprint tabs share the core view, so moving between them ends here,
    // without reloading the board or the money.
    if (GameViewContext.value() == &view)
        return;
    const Stopwatch stopwatch(Engine::Instance->Clock);
    // Halts the workshops while model and view are exchanged one after the other. `Running` ends
    // up set, whatever it was before.
    Running = false;
    if (GameViewContext.value())
        ActiveView().Disable();
    GameModel = view.Model;
    GameViewContext = &view;
    view.Board->Activate();
    view.VisibleMoney->ReloadMoney();
    Log::Info(Format(u"Switch tab to {0} took: {1}", tab, stopwatch.ElapsedMs()));
    Running = true;
}

// The frame

void Ingame::Update(float elapsed, float elapsedEvent)
{
    if (RecreateInstance || !CoreModel)
        return;
    LoadingDone = DrelMain::Instance->IsGameRunning();
    MultiBuyHelper::Update(HeldKeys());
    const float eventTime = EventTime(elapsedEvent >= 0 ? elapsedEvent : elapsed);

    // Applied ahead of the check for held rewards, so a warp also reaches a workshop that stands
    // still this frame.
    ApplyTimeWarp(CoreModel.get());
    ApplyTimeWarp(EventModel.get());

    // A workshop stands still while the server holds the reward of its level-up.
    const bool isCoreHeld = MetaManager::Instance->GetCoreRewardIndex() >= 0;
    // Index 0 already is a reward; a negative index means that none is held.
    const bool isEventHeld = MetaManager::Instance->GetEventRewardIndex() >= 0;
    // While the reward is held, the version change is not even recorded. `DropOutdatedEvent`
    // therefore still notices it in the first frame after the reward is gone.
    if (!isEventHeld)
        DropOutdatedEvent();
    StepWorkshops(isCoreHeld ? nullptr : CoreModel.get(), elapsed, isEventHeld ? nullptr : EventModel.get(), eventTime);
    GameModel->BonusManager.ActivateBonusAfterUpdates();

    // The screens get the whole frame time, even when the shown workshop is held or its event has
    // ended.
    ActiveView().Update(elapsed);
    MetaContext->Update(elapsed);
    EventOverlayContext->Update(elapsed);
    IsGuestUser = PlatformManager::Instance->IsGuest();
}

/// The part of that time which lies before the event's end.
float Ingame::EventTime(float elapsed) const
{
    const auto event = EventModel ? MetaManager::Instance->GetActiveEvent() : nullptr;
    // `TimeToEnd` turns negative after the end. With 10 seconds elapsed and a value of -4, the
    // overtime is 4 and 6 seconds count; at -15 none do, and at 20 all 10 do. Without an active
    // event nothing is cut off.
    const double overtime = event ? std::max(-event->TimeToEnd, 0.0) : 0;
    return static_cast<float>(std::max(elapsed - overtime, 0.0));
}

void Ingame::DropOutdatedEvent()
{
    const int version = MetaManager::Instance->MetaVersion;
    // The version is recorded first, so the save is compared with the event once per version and
    // not in every frame. Only this reference is dropped: an event workshop that is being shown
    // lives on through `GameModel`.
    if (std::exchange(metaVersion, version) != version && !DrelMain::EventSaveFitsActiveEvent(EventModel.get()))
        EventModel = nullptr;
}

void Ingame::SetOfflineMode(bool enabled)
{
    // Either model may be missing, the core one until `InitCoreGame` has run.
    for (wrenfall::GameModel* model : {CoreModel.get(), EventModel.get()}) {
        if (model)
            model->SetOfflineMode(enabled);
    }
}

} // namespace wrenfall

#include "moc_Ingame.cpp"
