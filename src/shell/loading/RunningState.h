#pragma once

#include "shell/loading/LoadingState.h"

namespace wrenfall {

/// The state in which the game is played.
class RunningState final : public LoadingState {
public:
    static constexpr States ID = States::Running;
    /// Seconds in which a second press of the back key quits.
    static constexpr float HIDE_QUIT_WITH_BACK_TIME = 2;
    using LoadingState::LoadingState;

    QString LocaKey() const override { return u"Running"_s; }
    void EnterState() override;
    void ReinitState() override;
    void Update(float elapsed) override;

private:
    void HandleBackButton(Ingame& ingame);
    bool CloseSomething(Ingame& ingame);
    void UpdateQuitHint(Ingame& ingame, float elapsed);
    void HandleGuestLogsIn();
    void CountSession(Ingame& ingame);
    void Play(Ingame& ingame, float elapsed);
    void PublishSaveState();
    void ShowServerVerdict(Ingame& ingame);
    /// Once, after the server no longer knew the player.
    void ShowRefusalNotice(Ingame& ingame);

    float hideQuitWithBack = 0;
    bool handlingGuestLogIn = false;
    bool sessionIncreased = false;
    bool launchLinkHandled = false;
};

} // namespace wrenfall
