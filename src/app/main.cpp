#include "app/CommandLine.h"
#include "app/GameWindow.h"
#include "engine/io/NetworkHttpClient.h"
#include "platform/DesktopNotifications.h"

#include <QDesktopServices>
#include <QGuiApplication>

#include <iostream>
#include <unistd.h>

namespace wrenfall {
namespace {

constexpr int EXIT_BAD_USAGE = 2;

int Play(const CommandLine& commandLine)
{
    SystemClock clock;
    Random random;
    NetworkHttpClient http;
    DesktopNotifications notifications(clock, ShowOnDesktop);
    GameWindow window(
        {commandLine.DataPath, commandLine.Settings, clock, random, http, commandLine.LaunchLink, &notifications});
    const Subscription browser =
        Engine::Instance->UrlOpened.Subscribe([](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });
    window.show();
    return QGuiApplication::exec();
}

void PrepareApplication()
{
    QGuiApplication::setApplicationName(u"wrenfall"_s);
    QGuiApplication::setDesktopFileName(u"wrenfall"_s);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // The web view is loaded on first use, but needs these before the application exists.
    QGuiApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); // it refuses to start as root otherwise
}

int Fail(const Error& error, int exitCode)
{
    std::cerr << "wrenfall: " << error.what() << '\n';
    return exitCode;
}

} // namespace
} // namespace wrenfall

int main(int argc, char** argv)
{
    using namespace wrenfall;

    // Read before the application exists, so that help and mistakes need no display.
    CommandLine commandLine;
    try {
        commandLine = ParseCommandLine({argv, argv + argc});
    } catch (const Error& error) {
        return Fail(error, EXIT_BAD_USAGE);
    }
    if (!commandLine.Answer.isEmpty()) {
        std::cout << commandLine.Answer.toStdString() << '\n';
        return EXIT_SUCCESS;
    }

    PrepareApplication();
    const QGuiApplication application(argc, argv);
    try {
        return Play(commandLine);
    } catch (const Error& error) {
        return Fail(error, EXIT_FAILURE);
    }
}
