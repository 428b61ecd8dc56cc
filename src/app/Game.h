#pragma once

#include "config/Settings.h"
#include "engine/Engine.h"

class QQmlEngine;
class QQuickItem;

namespace wrenfall {

struct GameRooms;

class LocalNotifications;

/// One run of the game: builds everything, owns it, and takes it apart again.
class Game {
public:
    /// What the game takes from outside. The program hands in the real things, and a test its own.
    struct Surroundings {
        QString DataPath;
        wrenfall::Settings Settings;
        const wrenfall::Clock& Clock;
        wrenfall::Random& Random;
        HttpClient& Http;
        QString LaunchLink;
        /// None in tests, which must not reach the desktop.
        LocalNotifications* Notifications = nullptr;
    };

    /// Throws `Error` when the data folder cannot be used.
    explicit Game(const Surroundings& surroundings);
    ~Game();

    /// Lets `qml` import the game's module.
    static void PrepareLayouts(QQmlEngine& qml);
    /// Makes the layouts inside `parent`. Without this call the game runs all the same, unseen.
    void Show(QQmlEngine& qml, QQuickItem& parent);
    void Step(float deltaSeconds);

    /// As when a phone puts the game in the background and back. No frame should run in between.
    void SetPaused(bool pause);
    /// Ends the game in order. While a save or a queued call is still under way, and for 5 s at most, it answers false:
    /// run a frame and ask again.
    bool TryQuit();

    /// The main object, from which every other view model is reached.
    QObject* RootContext() const;

private:
    GameSettings settings;
    Engine engine;
    std::unique_ptr<GameRooms> rooms;
    std::unique_ptr<QQuickItem> canvas;
    bool isPaused = false;
    std::optional<double> quitDeadline;
};

} // namespace wrenfall
