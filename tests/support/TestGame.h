#pragma once

#include "app/Game.h"
#include "support/PlayerSetup.h"
#include "support/Printers.h"
#include "support/TestBackend.h"
#include "support/TestWorld.h"

#include <map>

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

    /// Quits, and puts this device's player into a later state. Returns the player's id.
    QString Prepare(const PlayerSetup& setup);
    /// The same, and then plays.
    QString PlayAs(const PlayerSetup& setup);
    /// Quits, and from now on plays on the data folder of that name, which is empty at first. All devices share the
    /// backend and the clock. A test begins on "first".
    void UseDevice(const QString& name);
    /// Changes the device's date, as a player can. The server's stays.
    void ShiftDeviceDate(double seconds);

    void Frame(float seconds = FRAME_SECONDS) override;

    /// None while the program is not running.
    Game* Current() { return game ? &*game : nullptr; }

    /// Read at each start. Unless it says `Offline` or names a backend, the game talks to `Server`.
    wrenfall::Settings Settings;
    TestBackend Server{Clock};

private:
    QString device = u"first"_s;
    std::map<QString, QTemporaryDir> otherDevices;
    std::optional<Game> game;
};

} // namespace wrenfall
