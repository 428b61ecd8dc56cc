#pragma once

#include "model/GameModel.h"
#include "save/BaseStorage.h"
#include "screens/meta/MetaContext.h"
#include "shell/DrelMain.h"
#include "shell/Ingame.h"
#include "shell/loading/LoadingContext.h"
#include "support/TestGame.h"
#include "support/Tracked.h"

#include <gmock/gmock.h>

namespace wrenfall {

/// The whole game, unseen, with short ways to what the shell holds.
class ShellTest : public testing::Test, public TestGame {
protected:
    using States = DrelMain::GameLoadingStates;

    static DrelMain& Main() { return *DrelMain::Instance; }
    static Ingame& Root() { return *Ingame::Instance; }
    static GameModel& Core() { return *Root().CoreModel; }
    static LoadingContext& Loading() { return *Main().LoadingContext; }

    /// The next start finds this money, if the game is saved.
    static void Earn(double money) { Core().ReplaceMoney(money); }

    void Replay(double secondsAway = 0)
    {
        Restart(secondsAway);
        PassUntilRunning();
    }

    void PressBack()
    {
        Engine::Instance->BackKeyPressed = true;
        Frame();
    }
};

/// Without any server.
class GuestTest : public ShellTest {
protected:
    GuestTest() { Settings.Offline = true; }
};

} // namespace wrenfall
