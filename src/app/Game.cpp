#include "app/Game.h"

#include "config/Constants.h"
#include "loca/LocaSetup.h"
#include "loca/Localization.h"
#include "shell/loading/LoadingContext.h"
#include "ui/assets/DrelAssetBundlesLoader.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

void qml_register_types_Wrenfall(); // generated

namespace wrenfall {

/// Everything above the engine, each member built after those that it needs.
struct Game::Rooms {
    wrenfall::Constants Constants;
    wrenfall::Localization Localization;
    wrenfall::LocaSetup LocaSetup;
    DrelAssetBundlesLoader Assets;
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
    layouts.reset();
    engine.Loop.Shutdown();
}

void Game::Show(QQmlEngine& qml, QQuickItem& parent)
{
    // Naming the registration makes the linker keep it.
    [[maybe_unused]] volatile auto registration = &qml_register_types_Wrenfall;
    qml.addImportPath(u":/qml"_s);

    QQmlComponent component(&qml, QUrl(u"qrc:/qml/Wrenfall/app/GameRoot.qml"_s));
    const QVariantMap properties{{u"parent"_s, QVariant::fromValue(&parent)},
                                 {u"context"_s, QVariant::fromValue(RootContext())}};
    layouts.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties)));
    if (!layouts)
        throw Error(component.errorString());
}

void Game::Step(float deltaSeconds)
{
    engine.Loop.Step(deltaSeconds);
    engine.BackKeyPressed = false;
}

QObject* Game::RootContext() const { return &rooms->Loading; }

} // namespace wrenfall
