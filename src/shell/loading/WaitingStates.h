#pragma once

#include "shell/loading/LoadingState.h"

/// The loading states that only wait for someone else.
namespace wrenfall {

/// Waits for the platform's services and the remote constants. Either may fail without stopping the game.
class CheckFirebaseDependenciesState final : public LoadingState {
public:
    static constexpr States ID = States::CheckFirebaseDependenciesState;
    using LoadingState::LoadingState;

    QString LocaKey() const override { return u"Initialization"_s; }
    void EnterState() override;
    void Update(float delta) override;

private:
    bool firebaseReady = false;
};

/// Waits for the sign-in providers and for a switch of users.
class WaitForDependenciesState final : public LoadingState {
public:
    static constexpr States ID = States::WaitForDependenciesState;
    using LoadingState::LoadingState;

    QString LocaKey() const override { return u"Initialization"_s; }
    void Update(float delta) override;
};

/// Gives the hub a few seconds, as long as there is a network.
class VessaHubLoginState final : public LoadingState {
public:
    static constexpr States ID = States::VessaHubLogin;
    using LoadingState::LoadingState;

    void SkipNextWait() { skipsWait = true; }

    QString LocaKey() const override { return u"KYN_LOGIN"_s; }
    void EnterState() override { timeInLoginState = 0; }
    void ExitState() override { skipsWait = false; }
    void ReinitState() override { skipsWait = false; }
    void Update(float delta) override;

private:
    static constexpr float MAX_WAIT_SECONDS = 10;

    float timeInLoginState = 0;
    bool skipsWait = false;
};

/// Waits for any answer to the question about ads.
class PrivacyState final : public LoadingState {
public:
    static constexpr States ID = States::Privacy;
    using LoadingState::LoadingState;

    void ReinitState() override { policyShown = false; }
    void Update(float delta) override;

private:
    bool policyShown = false;
};

/// Waits for a meta refresh, which may still bring a newer game.
class WaitForServerSync final : public LoadingState {
public:
    static constexpr States ID = States::WaitForServerSync;
    using LoadingState::LoadingState;

    QString LocaKey() const override { return u"Initialization"_s; }
    void Update(float delta) override;
};

/// Waits for the player to choose between two saves. The game makes that choice itself, so nothing leads here.
class SavegameConflictState final : public LoadingState {
public:
    static constexpr States ID = States::SavegameConflict;
    using LoadingState::LoadingState;

    void Update(float) override {}
};

/// Waits for the player to give up, or for a failed save to succeed after all.
class ErrorState final : public LoadingState {
public:
    static constexpr States ID = States::Error;
    using LoadingState::LoadingState;

    void Update(float delta) override { parent.Saves.UpdateRetry(delta); }
};

} // namespace wrenfall
