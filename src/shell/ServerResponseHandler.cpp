#include "shell/ServerResponseHandler.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "engine/data/Json.h"
#include "engine/data/Packing.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/score/Playtime.h"
#include "save/BaseStorage.h"
#include "save/SaveFiles.h"
#include "screens/workshop/GameViewContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

/// The player hears of a restored save when it holds at least this many seconds more.
constexpr double NOTICEABLE_PLAYTIME = 30;

void RecordDecision(const char* key, const QVariant& value)
{
    Tracking::Manager().SetCustomData(Tracking::Events::LocalGameReplaced, key, value);
}

void TrackReplacement()
{
    Tracking::Manager().TrackEvent(Tracking::Events::LocalGameReplaced, Tracking::EventCategories::UserSessions);
}

int SessionsOf(const GameModel* game) { return game ? game->Score.NumSessions : 0; }

/// With equal play time the server wins.
bool IsNewerGame(const GameModel* localGame, const GameModel* remoteGame, bool force)
{
    const double morePlaytime = PlaytimeOf(remoteGame) - PlaytimeOf(localGame);
    const int moreSessions = SessionsOf(remoteGame) - SessionsOf(localGame);
    if (morePlaytime >= 0)
        RecordDecision("Playtime", morePlaytime);
    else if (moreSessions > 0)
        RecordDecision("Session", moreSessions);
    return remoteGame && (!localGame || morePlaytime >= 0 || moreSessions > 0 || force);
}

/// Seconds by which the local workshop, with the time away still to be caught up on, is ahead of the server's copy
/// with the time since the server stored it.
double Excess(const GameModel* localGame, double localElapsed, const GameModel* remoteGame, double remoteElapsed)
{
    return (PlaytimeOf(localGame) + localElapsed) - (PlaytimeOf(remoteGame) + remoteElapsed);
}

bool IsBeyondAllowance(double excess, float remoteElapsed)
{
    return excess > std::max(ServerResponseHandler::ADDITIONAL_ANTI_CHEAT_ELAPSED,
                             ServerResponseHandler::ADDITIONAL_ANTI_CHEAT_FACTOR * remoteElapsed);
}

/// The medals that an event workshop wins are kept in the main one. A main workshop that holds more of them than its
/// server copy may hold what an event workshop won with unconfirmed time.
bool HoldsMedalsBeyond(const GameModel* localCore, const GameModel* serverCore)
{
    return localCore && serverCore
        && localCore->Score.Achievements.GetEventMedalsCount() > serverCore->Score.Achievements.GetEventMedalsCount();
}

/// A save that the server rejected gives way whole. A failed time check costs only the workshop that failed it: the
/// other one passed the same check, and its server copy may be far older. A failed event workshop still takes the main
/// workshop with it when that holds medals its server copy does not, since they may have been won with the disputed
/// time.
bool TakesBothWorkshops(bool coreCheat, bool eventCheat, bool rejected, const GameModel* localCore,
                        const GameModel* serverCore)
{
    return rejected || !(coreCheat || eventCheat) || (eventCheat && HoldsMedalsBeyond(localCore, serverCore));
}

} // namespace

QString ServerResponseHandler::TimeCheats::Reason() const
{
    return Core ? u"CoreTimeCheat"_s : Event ? u"EventTimeCheat"_s : u"SavegameIntegrityError"_s;
}

bool ServerResponseHandler::OnReloadGameFromServer(std::shared_ptr<GameModel> coreGame,
                                                   std::shared_ptr<GameModel> eventGame, float elapsedTime,
                                                   float elapsedTimeEvent, bool force)
{
    const ServerCopy core{std::move(coreGame), elapsedTime};
    const ServerCopy event{std::move(eventGame), elapsedTimeEvent};
    RecordDecision("Running", Ingame::Instance != nullptr);

    bool failed = false;
    if (Ingame::Instance)
        failed = ReloadRunningGame(*Ingame::Instance, core, event, force);
    else
        ReloadStoredGame(core, event, force);

    // The player is not told of what was decided before their game had loaded.
    if (parent.State() <= DrelMain::GameLoadingStates::SavegameConflict)
        showIntegrityError = showTimeCheatError = showSavegameRestored = showTimeAwayTakenBack = false;
    return failed;
}

void ServerResponseHandler::ResetErrors()
{
    showIntegrityError = showTimeCheatError = showSavegameRestored = showTimeAwayTakenBack = false;
    timeCheatTimeDiff = withheldTime = 0;
    keptAside.clear();
}

// While the game runs, the running workshops take over the server's state.

bool ServerResponseHandler::ReloadRunningGame(Ingame& ingame, const ServerCopy& core, const ServerCopy& event,
                                              bool force)
{
    bool takesCore = IsNewerGame(ingame.CoreModel.get(), core.Game.get(), force);
    bool takesEvent = IsNewerGame(ingame.EventModel.get(), event.Game.get(), force);
    const TimeCheats cheats = FindTimeCheats(ingame.CoreModel.get(), core, ingame.EventModel.get(), event);

    const bool rejected = parent.BaseStorage.RemoteStorage.SavegameIntegrityError;
    std::shared_ptr<GameModel> takenBack;
    const auto takesBackCatchUp = [&] { return (takenBack = UnconfirmedCatchUpToTakeBack(core)) != nullptr; };
    if (takesEvent || takesCore) {
        RecordDecision("Reason", takesEvent ? u"NewerEventGame"_s : u"NewerCoreGame"_s);
    } else if (!force && !rejected && cheats.Any()
               && WithholdDisputedTime(cheats, ingame.CoreModel.get(), core, ingame.EventModel.get(), event)) {
        RecordDecision("Reason", cheats.Reason());
    } else if (!force && !rejected && cheats.Core && !cheats.Event && takesBackCatchUp()) {
        RecordDecision("Reason", cheats.Reason());
        showTimeAwayTakenBack = true;
    } else if (!force && IsSuspect(cheats)) {
        Log::Warning(
            Format(u"Integrity Error without time/session missmatch or time cheat! {0}{1}", cheats.Core, cheats.Event));
        const bool costsBoth =
            TakesBothWorkshops(cheats.Core, cheats.Event, rejected, ingame.CoreModel.get(), core.Game.get());
        takesCore = core.Game != nullptr && (costsBoth || cheats.Core);
        takesEvent = event.Game != nullptr && (costsBoth || cheats.Event);
        RaiseSuspicion(cheats);
        RecordDecision("Reason", cheats.Reason());
    }

    ingame.CoreGameViewContext->Disable();
    if (showIntegrityError || showTimeCheatError)
        TrackReplacement();

    // Whatever was decided, this server copy has had its say on the time away of this start.
    if (core.Game)
        coreBeforeCatchUp = nullptr;
    const bool coreFailed =
        takenBack ? ReplaceRunningCore(ingame, {takenBack, 0}) : takesCore && ReplaceRunningCore(ingame, core);
    const bool eventFailed = takesEvent && ReplaceRunningEvent(ingame, event);
    return coreFailed || eventFailed;
}

bool ServerResponseHandler::ReplaceRunningCore(Ingame& ingame, const ServerCopy& core)
{
    Log::Info(u"Replace running local main workshop with server backup"_s);
    KeepAside(ingame.CoreModel.get(), REPLACED_CORE_FILE);
    const bool refused = core.Game->OverrideOtherGameModel(*ingame.CoreModel);
    parent.FirstUpdateAfterLoad = core.Elapsed;
    ingame.CoreGameViewContext->OnModelReplaced();
    ingame.ShouldSave = true;
    return refused;
}

bool ServerResponseHandler::ReplaceRunningEvent(Ingame& ingame, const ServerCopy& event)
{
    if (!ingame.EventModel) {
        parent.BaseStorage.CurrentEventObject = event.Game;
        return false;
    }
    Log::Info(u"Replace running local event workshop with server backup"_s);
    KeepAside(ingame.EventModel.get(), REPLACED_EVENT_FILE);
    const bool refused = event.Game->OverrideOtherGameModel(*ingame.EventModel);
    parent.FirstUpdateAfterLoadEvent = event.Elapsed;
    ingame.EventGameViewContext->OnModelReplaced();
    ingame.ShouldSave = true;
    return refused;
}

// Before that, the storage's workshops are simply swapped.

void ServerResponseHandler::ReloadStoredGame(const ServerCopy& core, const ServerCopy& event, bool force)
{
    BaseStorage& storage = parent.BaseStorage;
    const MetaManager& meta = *MetaManager::Instance;
    const TimeCheats cheats =
        FindTimeCheats(storage.CurrentStoreObject.get(), core, storage.CurrentEventObject.get(), event);

    isTimeAwayChecked = isTimeAwayChecked || core.Game != nullptr;
    const bool rejected = storage.RemoteStorage.SavegameIntegrityError;
    bool forceCore = force;
    bool forceEvent = force;
    if (!force && !rejected && cheats.Any()
        && WithholdDisputedTime(cheats, storage.CurrentStoreObject.get(), core, storage.CurrentEventObject.get(),
                                event)) {
        RecordDecision("Reason", cheats.Reason());
    } else if (IsSuspect(cheats)) {
        Log::Warning(u"Integrity Error without time/session missmatch!"_s);
        RaiseSuspicion(cheats);
        if (cheats.Any())
            RecordDecision("Reason", cheats.Reason());
        if (cheats.Core)
            parent.FirstUpdateAfterLoad = core.Elapsed;
        else if (cheats.Event)
            parent.FirstUpdateAfterLoadEvent = event.Elapsed;
        const bool costsBoth =
            TakesBothWorkshops(cheats.Core, cheats.Event, rejected, storage.CurrentStoreObject.get(), core.Game.get());
        forceCore = forceCore || costsBoth || cheats.Core;
        forceEvent = forceEvent || costsBoth || cheats.Event;
    }

    const std::shared_ptr<GameModel> localCore = storage.CurrentStoreObject;
    const std::shared_ptr<GameModel> localEvent = storage.CurrentEventObject;
    const bool tookCore = ReplaceStored(storage.CurrentStoreObject, core, forceCore, meta.GetCoreRewardIndex(),
                                        storage.LocalStorage.CoreGame != nullptr);
    if (tookCore) {
        Log::Info(u"Replace local main workshop with server backup"_s);
        KeepAside(localCore.get(), REPLACED_CORE_FILE);
        parent.TimeSinceLastStart = parent.FirstUpdateAfterLoad = core.Elapsed;
        if (!cheats.Core)
            RecordDecision("Reason", u"NewerCoreGame"_s);
    }

    const bool tookEvent = ReplaceStored(storage.CurrentEventObject, event, forceEvent, meta.GetEventRewardIndex(),
                                         storage.LocalStorage.EventGame != nullptr);
    if (tookEvent) {
        Log::Info(u"Replace local event workshop with server backup"_s);
        KeepAside(localEvent.get(), REPLACED_EVENT_FILE);
        parent.FirstUpdateAfterLoadEvent = event.Elapsed;
        if (!cheats.Event)
            RecordDecision("Reason", u"NewerEventGame"_s);
    }

    if (tookCore || tookEvent)
        TrackReplacement();
}

bool ServerResponseHandler::ReplaceStored(std::shared_ptr<GameModel>& stored, const ServerCopy& copy, bool force,
                                          int heldRewardIndex, bool hadLocalSave)
{
    if (!IsNewerGame(stored.get(), copy.Game.get(), force) || heldRewardIndex >= 0)
        return false;
    if (hadLocalSave && !force && PlaytimeOf(copy.Game.get()) >= PlaytimeOf(stored.get()) + NOTICEABLE_PLAYTIME)
        showSavegameRestored = true;
    stored = copy.Game;
    return true;
}

// The check of the device's clock

ServerResponseHandler::TimeCheats ServerResponseHandler::FindTimeCheats(const GameModel* localCore,
                                                                        const ServerCopy& core,
                                                                        const GameModel* localEvent,
                                                                        const ServerCopy& event)
{
    const PendingTime pending = PendingTimeAway();
    return {IsTimeCheat(localCore, pending.Core, core), IsTimeCheat(localEvent, pending.Event, event)};
}

// Once the game runs, its time away has been caught up on: what the fields still hold, such as the age of a server
// copy that replaced a running workshop, is no time that the workshop claims.
ServerResponseHandler::PendingTime ServerResponseHandler::PendingTimeAway() const
{
    if (parent.IsGameRunning())
        return {0, 0};
    return {parent.FirstUpdateAfterLoad, parent.FirstUpdateAfterLoadEvent};
}

bool ServerResponseHandler::IsTimeCheat(const GameModel* localGame, float localElapsed, const ServerCopy& remote)
{
    if (!localGame || !remote.Game)
        return false;
    const double excess = Excess(localGame, localElapsed, remote.Game.get(), remote.Elapsed);
    if (!IsBeyondAllowance(excess, remote.Elapsed))
        return false;
    RecordDecision("TimeCheat", excess);
    if (timeCheatTimeDiff <= 0)
        timeCheatTimeDiff = excess;
    return true;
}

bool ServerResponseHandler::IsSuspect(const TimeCheats& cheats) const
{
    return cheats.Any() || parent.BaseStorage.RemoteStorage.SavegameIntegrityError;
}

void ServerResponseHandler::RaiseSuspicion(const TimeCheats& cheats)
{
    (cheats.Any() ? showTimeCheatError : showIntegrityError) = true;
    parent.BaseStorage.RemoteStorage.SavegameIntegrityError = false;
}

// A workshop ahead of the server's copy only by the time away that it is still to catch up on keeps what was really
// played, and is credited only what the server's clock confirms. One that is ahead by its own play time has been
// credited that time before, and is left to the rules above.
bool ServerResponseHandler::WithholdDisputedTime(const TimeCheats& cheats, const GameModel* localCore,
                                                 const ServerCopy& core, const GameModel* localEvent,
                                                 const ServerCopy& event)
{
    const auto confirmed = [](bool isSuspect, const GameModel* local, const ServerCopy& remote,
                              float pending) -> std::optional<float> {
        if (!isSuspect)
            return pending;
        const double excessOfPlay = Excess(local, 0, remote.Game.get(), remote.Elapsed);
        if (IsBeyondAllowance(excessOfPlay, remote.Elapsed))
            return std::nullopt;
        return static_cast<float>(std::clamp(-excessOfPlay, 0.0, std::max<double>(pending, 0)));
    };
    const auto [pendingCore, pendingEvent] = PendingTimeAway();
    const auto coreCredit = confirmed(cheats.Core, localCore, core, pendingCore);
    const auto eventCredit = confirmed(cheats.Event, localEvent, event, pendingEvent);
    if (!coreCredit || !eventCredit)
        return false;

    const double withheld = std::max(pendingCore - *coreCredit, pendingEvent - *eventCredit);
    Log::Warning(Format(u"The server's clock confirms only {0} s of {1} s away; the workshops are kept", *coreCredit,
                        pendingCore));
    parent.FirstUpdateAfterLoad = *coreCredit;
    parent.TimeSinceLastStart = std::min(parent.TimeSinceLastStart, *coreCredit);
    parent.FirstUpdateAfterLoadEvent = *eventCredit;
    withheldTime = std::max(withheldTime, withheld);
    return true;
}

void ServerResponseHandler::HoldUnconfirmedCatchUp(const GameModel& core, float credited)
{
    // A guest has no server copy that could dispute it.
    if (isTimeAwayChecked || credited <= 0 || parent.BaseStorage.IsGuest())
        return;
    coreBeforeCatchUp = FromJsonText<std::shared_ptr<GameModel>>(ToJsonText(core));
}

// A start that no server answered caught up on time away by the device's clock alone. When the server's copy then
// disputes the main workshop's play time, and the workshop as it was loaded agrees with that copy, only that catch-up
// and what was played since go: the workshop goes back to how it was loaded, not to the server's older copy.
std::shared_ptr<GameModel> ServerResponseHandler::UnconfirmedCatchUpToTakeBack(const ServerCopy& core)
{
    if (!coreBeforeCatchUp
        || IsBeyondAllowance(Excess(coreBeforeCatchUp.get(), 0, core.Game.get(), core.Elapsed), core.Elapsed))
        return nullptr;
    Log::Warning(
        u"The server's clock does not confirm the time away of this start; the workshop goes back to how it was loaded"_s);
    return coreBeforeCatchUp;
}

void ServerResponseHandler::KeepAside(const GameModel* replaced, const QString& name)
{
    if (!replaced)
        return;
    // The game never reads it again; a player who lost more than they think right can hand it in.
    if (SaveFiles::Write(name, PackText(ToJsonText(*replaced))).isEmpty())
        keptAside = name;
}

} // namespace wrenfall
