#pragma once

#include "shell/loading/LoadingState.h"

namespace wrenfall {

/// Waits for the meta data and builds the in-game root.
class InitializeGameState final : public LoadingState {
public:
    static constexpr States ID = States::InitGame;
    using LoadingState::LoadingState;

    /// The next root takes the place of one that showed `tab`, and resets its core workshop.
    void PrepareRebuild(const QString& tab) { tabOfOldRoot = tab; }

    QString LocaKey() const override { return u"IngameInit"_s; }
    void ReinitState() override { tabOfOldRoot.reset(); }
    void Update(float delta) override;

private:
    void BuildIngame();

    std::optional<QString> tabOfOldRoot;
};

/// Lets the time since the last session pass in both workshops.
class ProcessOfflineProgressState final : public LoadingState {
public:
    static constexpr States ID = States::ProcessOfflineProgress;
    using LoadingState::LoadingState;

    QString LocaKey() const override { return u"ProcessingOfflineProgress"_s; }
    void Update(float delta) override;
};

} // namespace wrenfall
