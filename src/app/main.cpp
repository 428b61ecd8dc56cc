#include "app/CommandLine.h"
#include "app/GameWindow.h"
#include "app/RendererChoice.h"
#include "app/StartFailure.h"
#include "backend/Backend.h"
#include "engine/Log.h"
#include "engine/io/NetworkHttpClient.h"
#include "platform/DesktopLinks.h"
#include "platform/DesktopNotifications.h"

#include <QGuiApplication>

#include <iostream>
#include <unistd.h>

namespace wrenfall {
namespace {

constexpr int EXIT_BAD_USAGE = 2;

/// Unless the settings name a server, or none, the game brings its own and points them to it.
std::unique_ptr<backend::Backend> StartOwnBackend(CommandLine& commandLine, const Clock& clock)
{
    Settings& settings = commandLine.Settings;
    if (settings.Offline || !settings.BackendUrl.isEmpty())
        return nullptr;

    const DataFolder folder(commandLine.DataPath, clock);
    // The player's workshop is in the save, and a fresh database makes a new player of it.
    backend::Database::MoveAsideIfDamaged(folder.PathOf(backend::Backend::DATABASE_FILE));
    auto own = std::make_unique<backend::Backend>(folder.PathOf(backend::Backend::DATABASE_FILE),
                                                  backend::BackendSettings(settings), clock);
    settings.BackendUrl = own->Server().Url();
    return own;
}

int Play(CommandLine commandLine)
{
    SystemClock clock;
    const auto ownBackend = StartOwnBackend(commandLine, clock);
    Random random;
    NetworkHttpClient http;
    DesktopNotifications notifications(clock, ShowOnDesktop);
    GameWindow window(
        {commandLine.DataPath, commandLine.Settings, clock, random, http, commandLine.LaunchLink, &notifications});
    const Subscription browser = Engine::Instance->UrlOpened.Subscribe([](const QString& url) {
        // The player is told, rather than left tapping a link that nothing answers.
        if (!OpenOnDesktop(QUrl(url)))
            Engine::Instance->UrlNotOpened.Raise(url);
    });
    window.show();
    return QGuiApplication::exec();
}

void PrepareApplication()
{
    QGuiApplication::setApplicationName(u"wrenfall"_s);
    QGuiApplication::setDesktopFileName(u"wrenfall"_s);
    QGuiApplication::setQuitOnLastWindowClosed(false);

    // Qt 6.4 trusts its cache of compiled layouts without checking a file's length, and writes it without checking the
    // disk: after a full disk every start would crash on a truncated file. Our layouts are compiled at each start.
    qputenv("QML_DISABLE_DISK_CACHE", "1");

    // The web view is loaded on first use, but needs this before the application exists.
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
    ChooseRenderer(argc, argv);
    const QGuiApplication application(argc, argv);
    try {
        return Play(commandLine);
    } catch (const Error& error) {
        Fail(error, EXIT_FAILURE);
        StartFailure::Show(error, commandLine.DataPath);
        return EXIT_FAILURE;
    }
}
