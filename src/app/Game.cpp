/*
 * Builds the engine and then the rooms on it, puts the layouts on top if asked to, and takes them
 * down in the opposite order. Frames, pauses and the end of the game come in through `Step`,
 * `SetPaused` and `TryQuit`, which pass them on to the engine. `TryQuit` has to be asked again,
 * with frames run in between, until it answers true.
 */
#include "app/Game.h"

#include "app/GameCanvas.h"
#include "app/GameRooms.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

void qml_register_types_Wrenfall(); // generated

namespace wrenfall {
namespace {

constexpr double QUIT_WAIT_SECONDS = 5;

} // namespace

Game::Game(const Surroundings& surroundings)
    : settings(surroundings.Settings),
      engine(surroundings.DataPath, surroundings.Clock, surroundings.Random, surroundings.Http)
{
    engine.LaunchLink = surroundings.LaunchLink;
    rooms = std::make_unique<GameRooms>(engine, surroundings.Notifications);
}

Game::~Game()
{
    // The layouts hold `RootContext()`, which lives in `rooms`, so they go first, while the loop
    // and the rooms still stand.
    canvas.reset();
    engine.Loop.Shutdown();
}

void Game::PrepareLayouts(QQmlEngine& qml)
{
    // Naming the registration makes the linker keep it.
    [[maybe_unused]] volatile auto registration = &qml_register_types_Wrenfall;
    qml.addImportPath(u":/qml"_s);
}

void Game::Show(QQmlEngine& qml, QQuickItem& parent)
{
    PrepareLayouts(qml);
    canvas = std::make_unique<GameCanvas>(parent);
    QQmlComponent component(&qml, QUrl(u"qrc:/qml/Wrenfall/app/GameRoot.qml"_s));
    // Qt 6.4 crashes when asked to build a component that failed to load.
    if (!component.isReady())
        throw Error(component.errorString());
    const QVariantMap properties{{u"parent"_s, QVariant::fromValue(canvas.get())},
                                 {u"context"_s, QVariant::fromValue(RootContext())}};
    QObject* layouts = component.createWithInitialProperties(properties);
    if (!layouts)
        throw Error(component.errorString());
    layouts->setParent(canvas.get());
}

void Game::Step(float deltaSeconds) { engine.Step(deltaSeconds); }

void Game::SetPaused(bool pause)
{
    // Asking for the state that already holds raises no events and saves nothing.
    if (std::exchange(isPaused, pause) == pause)
        return;
    engine.Audio.SetPaused(pause);
    if (pause) {
        engine.FocusChanged.Raise(false);
        engine.PauseChanged.Raise(true);
        Preferences::Instance->Save();
    } else {
        engine.PauseChanged.Raise(false);
        engine.FocusChanged.Raise(true);
    }
}

bool Game::TryQuit()
{
    const double now = engine.Clock.RunningSeconds();
    // Only the first call sets the deadline: asked first at 100 s, the game stops waiting at 105
    // s, even with work still pending.
    if (!quitDeadline) {
        quitDeadline = now + QUIT_WAIT_SECONDS;
        engine.QuitRequested = true;
        engine.Audio.SetPaused(true);
    }
    if (rooms->Main.HasPendingWork() && now < *quitDeadline)
        return false;

    rooms->Main.AbandonPendingWork();
    engine.FocusChanged.Raise(false);
    return true;
}

QObject* Game::RootContext() const { return &rooms->Main; }

} // namespace wrenfall
