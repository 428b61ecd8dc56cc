#pragma once

#include "app/Game.h"
#include "support/Printers.h"
#include "support/TestWorld.h"

namespace wrenfall {

/// The whole game in a test's hands. Journeys play through it too, with the layouts shown.
class TestGame : public TestWorld, public Stepper {
public:
    /// Starts the program on the same data folder as before. No frame has run yet.
    void Start(const QString& launchLink = {});
    /// Starts the program and runs frames until the game is played.
    void Play(const QString& launchLink = {});
    /// Runs frames until the game is played, choosing generic ads if asked. Throws `Error` when it never gets there.
    void PassUntilRunning();
    /// Ends the program as closing the window does.
    void Quit();
    /// Ends the program without its last save.
    void Kill() { game.reset(); }
    /// Quits, stays away for that long, and starts again.
    void Restart(double secondsAway = 0);

    /// Minimises the window, stays away for that long, and restores it.
    void GoAway(double seconds);

    void Frame(float seconds = FRAME_SECONDS) override;

    /// None while the program is not running.
    Game* Current() { return game ? &*game : nullptr; }

    /// Read at each start.
    wrenfall::Settings Settings;

private:
    std::optional<Game> game;
};

} // namespace wrenfall
