#include "shell/ServerResponseHandler.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "meta/MetaManager.h"
#include "model/GameModel.h"
#include "model/score/Playtime.h"
#include "save/BaseStorage.h"
#include "screens/workshop/GameViewContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"

namespace wrenfall {
namespace {

/// The player hears of a restored save when it holds at least this many seconds more.
constexpr double NOTICEABLE_PLAYTIME = 30;

void Record(const char* key, const QVariant& value)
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
        Record("Playtime", morePlaytime);
    else if (moreSessions > 0)
        Record("Session", moreSessions);
    return remoteGame && (!localGame || morePlaytime >= 0 || moreSessions > 0 || force);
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
    Record("Running", Ingame::Instance != nullptr);

    bool failed = false;
    if (Ingame::Instance)
        failed = ReloadRunningGame(*Ingame::Instance, core, event, force);
    else
        ReloadStoredGame(core, event, force);

    // The player is not told of what was decided before their game had loaded.
    if (parent.State() <= DrelMain::GameLoadingStates::SavegameConflict)
        showIntegrityError = showTimeCheatError = showSavegameRestored = false;
    return failed;
}

void ServerResponseHandler::ResetErrors()
{
    showIntegrityError = showTimeCheatError = showSavegameRestored = false;
    timeCheatTimeDiff = 0;
}

// While the game runs, the running workshops take over the server's state.

bool ServerResponseHandler::ReloadRunningGame(Ingame& ingame, const ServerCopy& core, const ServerCopy& event,
                                              bool force)
{
    bool takesCore = IsNewerGame(ingame.CoreModel.get(), core.Game.get(), force);
    bool takesEvent = IsNewerGame(ingame.EventModel.get(), event.Game.get(), force);
    const TimeCheats cheats = FindTimeCheats(ingame.CoreModel.get(), core, ingame.EventModel.get(), event);

    if (takesEvent || takesCore) {
        Record("Reason", takesEvent ? u"NewerEventGame"_s : u"NewerCoreGame"_s);
    } else if (!force && IsSuspect(cheats)) {
        Log::Warning(
            Format(u"Integrity Error without time/session missmatch or time cheat! {0}{1}", cheats.Core, cheats.Event));
        takesCore = core.Game != nullptr;
        takesEvent = event.Game != nullptr;
        RaiseSuspicion(cheats);
        Record("Reason", cheats.Reason());
    }

    ingame.CoreGameViewContext->Disable();
    if (showIntegrityError || showTimeCheatError)
        TrackReplacement();

    const bool coreFailed = takesCore && ReplaceRunningCore(ingame, core);
    const bool eventFailed = takesEvent && ReplaceRunningEvent(ingame, event);
    return coreFailed || eventFailed;
}

bool ServerResponseHandler::ReplaceRunningCore(Ingame& ingame, const ServerCopy& core)
{
    Log::Info(u"Replace running local main workshop with server backup"_s);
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

    if (IsSuspect(cheats)) {
        Log::Warning(u"Integrity Error without time/session missmatch!"_s);
        RaiseSuspicion(cheats);
        if (cheats.Any())
            Record("Reason", cheats.Reason());
        if (cheats.Core)
            parent.FirstUpdateAfterLoad = core.Elapsed;
        else if (cheats.Event)
            parent.FirstUpdateAfterLoadEvent = event.Elapsed;
        force = true;
    }

    const bool tookCore = ReplaceStored(storage.CurrentStoreObject, core, force, meta.GetCoreRewardIndex(),
                                        storage.LocalStorage.CoreGame != nullptr);
    if (tookCore) {
        Log::Info(u"Replace local main workshop with server backup"_s);
        parent.TimeSinceLastStart = parent.FirstUpdateAfterLoad = core.Elapsed;
        if (!cheats.Core)
            Record("Reason", u"NewerCoreGame"_s);
    }

    const bool tookEvent = ReplaceStored(storage.CurrentEventObject, event, force, meta.GetEventRewardIndex(),
                                         storage.LocalStorage.EventGame != nullptr);
    if (tookEvent) {
        Log::Info(u"Replace local event workshop with server backup"_s);
        parent.FirstUpdateAfterLoadEvent = event.Elapsed;
        if (!cheats.Event)
            Record("Reason", u"NewerEventGame"_s);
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
    return {IsTimeCheat(localCore, parent.FirstUpdateAfterLoad, core),
            IsTimeCheat(localEvent, parent.FirstUpdateAfterLoadEvent, event)};
}

bool ServerResponseHandler::IsTimeCheat(const GameModel* localGame, float localElapsed, const ServerCopy& remote)
{
    if (!localGame || !remote.Game)
        return false;
    const double excess = (PlaytimeOf(localGame) + localElapsed) - (PlaytimeOf(remote.Game.get()) + remote.Elapsed);
    if (excess <= std::max(ADDITIONAL_ANTI_CHEAT_ELAPSED, ADDITIONAL_ANTI_CHEAT_FACTOR * remote.Elapsed))
        return false;
    Record("TimeCheat", excess);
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

} // namespace wrenfall
