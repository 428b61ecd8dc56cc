#include "app/Game.h"

#include "app/GameCanvas.h"
#include "config/Constants.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "shell/loading/LoadingContext.h"
#include "ui/assets/DrelAssetBundlesLoader.h"
#include "ui/canvas/DpCanvasScaler.h"
#include "ui/sound/SoundManager.h"
#include "ui/windows/WindowManager.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

void qml_register_types_Wrenfall(); // generated

namespace wrenfall {
namespace {

constexpr double QUIT_WAIT_SECONDS = 5;

} // namespace

/// Everything above the engine, each member built after those that it needs.
struct Game::Rooms {
    wrenfall::Constants Constants;
    wrenfall::Localization Localization;
    wrenfall::LocaSetup LocaSetup;
    DrelAssetBundlesLoader Assets;
    DpCanvasScaler Scaler;
    SoundManager Sounds;
    WindowManager Windows;
    LoadingContext Loading;
    Subscription Update = FrameLoop::Instance->EveryFrame([this](float delta) { Loading.Update(delta); });
};

Game::Game(const Surroundings& surroundings)
    : settings(surroundings.Settings),
      engine(surroundings.DataPath, surroundings.Clock, surroundings.Random, surroundings.Http)
{
    engine.LaunchLink = surroundings.LaunchLink;
    rooms = std::make_unique<Rooms>();
}

Game::~Game()
{
    canvas.reset();
    engine.Loop.Shutdown();
}

void Game::Show(QQmlEngine& qml, QQuickItem& parent)
{
    // Naming the registration makes the linker keep it.
    [[maybe_unused]] volatile auto registration = &qml_register_types_Wrenfall;
    qml.addImportPath(u":/qml"_s);

    canvas = std::make_unique<GameCanvas>(parent);
    QQmlComponent component(&qml, QUrl(u"qrc:/qml/Wrenfall/app/GameRoot.qml"_s));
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
    if (!quitDeadline) {
        quitDeadline = now + QUIT_WAIT_SECONDS;
        engine.QuitRequested = true;
        engine.Audio.SetPaused(true);
    }
    if (HasPendingWork() && now < *quitDeadline)
        return false;

    AbandonPendingWork();
    engine.FocusChanged.Raise(false);
    return true;
}

bool Game::HasPendingWork() const { return false; }

void Game::AbandonPendingWork() {}

QObject* Game::RootContext() const { return &rooms->Loading; }

} // namespace wrenfall
