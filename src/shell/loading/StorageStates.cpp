/*
 * Gives the storage its user and loads that user's workshops. The first state waits for the login,
 * passes the identity on and selects the storage; the second starts one load and leaves the rest
 * to its callback. The callback records the time away, then reports an error or moves on, with
 * extra steps when no core game was found.
 */
#include "shell/loading/StorageStates.h"

#include "analytics/Tracking.h"
#include "engine/Log.h"
#include "hub/PlatformManager.h"
#include "meta/MetaManager.h"
#include "save/BaseStorage.h"

namespace wrenfall {

void LoadStorageState::Update(float)
{
    PlatformManager& platform = parent.PlatformManager;
    if (!platform.LoggedIn())
        return;
    parent.BaseStorage.SetUser(platform.UserId(), platform.Username(), platform.GameAuthToken());
    Log::Info(Format(u"Logged in {0} {1}", platform.UserId(), platform.Username()));
    parent.SetStorage();
    TransitionToNextState();
}

bool LoadStorageState::ReplaceRefusedUser(DrelMain& main)
{
    // Any other error, or none, returns false and leaves the user alone. On true the caller must
    // stop its own update, as the chain starts over.
    if (!MetaManager::CurrentError().contains(u"Code 403"_s))
        return false;
    // The server does not know this user. The workshop goes on as a new player's. The error was the old user's.
    MetaManager::Instance->RemoveError();
    main.PlatformManager.ReplaceRefusedUser();
    main.RefreshMetaManager();
    return true;
}

void LoadStorageFromServerState::Update(float)
{
    // Update is called again while the load runs, and the flag keeps it to one load until
    // ReinitState.
    if (!std::exchange(loadStarted, true))
        parent.BaseStorage.Load(std::bind_front(&LoadStorageFromServerState::OnLoadDone, this), false);
}

void LoadStorageFromServerState::OnLoadDone(const LoadedGame& game, const QString& error)
{
    if (parent.State() != ID)
        return; // timed out, or the chain started over
    parent.SetLastSessionTimes(game.SecondsSinceLastSession, game.SecondsSinceLastSessionEvent);
    if (!error.isEmpty())
        return parent.OnLoadFailed(error);

    if (game.CoreGame) {
        Log::Info(u"Game loaded!"_s);
        if (game.EventGame)
            Log::Info(u"Event game loaded!"_s);
    } else {
        OnFirstStart();
    }
    parent.UserSwitchInProgress = false;
    TransitionToNextState();
}

void LoadStorageFromServerState::OnFirstStart()
{
    // Replaces the times that OnLoadDone has just set, so a new game has no absence to catch up
    // on.
    parent.SetLastSessionTimes(0, 0);
    // The game still counts as a guest's, but the storage already has a real user: the player has
    // logged in, and the local game becomes the first save on the server.
    if (parent.IsGuest && !parent.BaseStorage.IsGuest()) {
        Log::Info(u"OverrideServerWithLocal, because no server save exists"_s);
        OverrideServerWithLocal();
    }
    Tracking::Manager().TrackScreen(u"FirstStart"_s);
}

void LoadStorageFromServerState::OverrideServerWithLocal()
{
    parent.IsGuest = false;
    parent.Save(false);
    parent.RefreshMetaManager();
    Log::Info(u"OverrideServerWithLocal"_s);
}

} // namespace wrenfall
