#pragma once

#include "shell/loading/LoadingState.h"

namespace wrenfall {

struct LoadedGame;

/// Waits for the player's identity, a guest's at least, and hands it to the storage.
class LoadStorageState final : public LoadingState {
public:
    static constexpr States ID = States::LoadStorage;
    using LoadingState::LoadingState;

    QString LocaKey() const override { return u"Initialization"_s; }
    void Update(float delta) override;

    /// When the server has refused the player's identity, the player starts afresh and the chain starts over. The
    /// refusal comes with the answer to the refresh that selecting the storage starts, which arrives only once this
    /// state is left, so the states that wait for the meta data ask.
    static bool ReplaceRefusedUser(DrelMain& main);
};

/// Loads the stored workshops.
class LoadStorageFromServerState final : public LoadingState {
public:
    static constexpr States ID = States::LoadStorageFromServer;
    using LoadingState::LoadingState;

    QString LocaKey() const override { return u"LoadingFromServer"_s; }
    void ReinitState() override { loadStarted = false; }
    void Update(float delta) override;

private:
    void OnLoadDone(const LoadedGame& game, const QString& error);
    void OnFirstStart();
    void OverrideServerWithLocal();

    bool loadStarted = false;
};

} // namespace wrenfall
