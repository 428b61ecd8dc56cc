#include "app/Game.h"
#include "engine/io/NetworkHttpClient.h"

#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>

int main(int argc, char** argv)
{
    using namespace wrenfall;

    QGuiApplication application(argc, argv);
    SystemClock clock;
    Random random;
    NetworkHttpClient http;
    QQmlEngine qml;
    QQuickWindow window;
    window.resize(1280, 720);

    Game game({.DataPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
               .Clock = clock,
               .Random = random,
               .Http = http});
    game.Show(qml, *window.contentItem());
    window.show();

    QTimer frames;
    frames.callOnTimeout([&] { game.Step(1.0f / 60); });
    frames.start(16);
    return application.exec();
}
