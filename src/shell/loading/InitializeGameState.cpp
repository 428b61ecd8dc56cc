/*
 * Builds the in-game root from the loaded storage and then lets the time away pass in it. The
 * first state waits for the meta data, builds the root and hands it to the parent, or reports a
 * failed load. The second relies on that root, updates it once, saves and moves on.
 */
#include "shell/loading/InitializeGameState.h"

#include "engine/Error.h"
#include "meta/MetaManager.h"
#include "save/BaseStorage.h"
#include "shell/Ingame.h"
#include "shell/loading/StorageStates.h"
#include "ui/assets/DrelAssetBundlesLoader.h"

namespace wrenfall {

void InitializeGameState::Update(float)
{
    if (LoadStorageState::ReplaceRefusedUser(parent) || !MetaManager::IsInitialized())
        return;
    DrelAssetBundlesLoader::Instance->Update();
    try {
        BuildIngame();
    } catch (const Error& error) {
        return parent.OnLoadFailed(error.Message());
    }
    TransitionToNextState();
}

/// Layouts see the root only once it is whole, and one that fails halfway is never saved.
void InitializeGameState::BuildIngame()
{
    // Taking the tab also clears it, so the next build is an ordinary one unless PrepareRebuild is
    // called again. Whether a tab was set, even an empty one, decides what InitCoreGame is told.
    const std::optional<QString> oldTab = std::exchange(tabOfOldRoot, std::nullopt);
    Owned<Ingame> ingame = MakeOwned<Ingame>(parent.BaseStorage, oldTab.value_or(QString()));
    ingame->InitCoreGame(oldTab.has_value());
    if (DrelMain::EventSaveFitsActiveEvent(parent.BaseStorage.CurrentEventObject.get()))
        ingame->InitEventGame(false);
    parent.Ingame.Reset(std::move(ingame));
}

void ProcessOfflineProgressState::Update(float delta)
{
    if (parent.FirstUpdateAfterLoad > 0) {
        // Needs the core workshop as it was loaded, so it comes before the update that lets the
        // whole absence pass.
        parent.ServerResponseHandler.HoldUnconfirmedCatchUp(*parent.Ingame->CoreModel, parent.FirstUpdateAfterLoad);
        parent.Ingame->Update(parent.FirstUpdateAfterLoad, parent.FirstUpdateAfterLoadEvent);
        parent.SetLastSessionTimes(0, 0);
    } else {
        parent.Ingame->Update(delta);
    }
    parent.Save(false);
    TransitionToNextState();
}

} // namespace wrenfall
