/*
 * Runs the backend as a console program until SIGINT or SIGTERM arrives. The stop signals are
 * blocked first, then the options and settings are read, and the backend is built from them. The
 * main thread then sleeps in `sigwait`, and leaving the block destroys the backend before the
 * clock and the settings declared ahead of it.
 */
#include "backend/Backend.h"
#include "config/Settings.h"
#include "engine/time/Clock.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <csignal>
#include <cstdio>

namespace {

using namespace wrenfall;

/// Must come before any thread starts, so that all of them leave these signals to `sigwait`.
sigset_t HoldBackStopSignals()
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask from the one that starts them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    return stopSignals;
}

int PortFrom(const QString& text)
{
    bool isPort = false;
    // Takes 0 to 65535: "0" passes, while "65536", "-1" and an empty text are refused.
    const int port = text.toUShort(&isPort);
    if (!isPort)
        throw Error(Format(u"\"{0}\" is no port", text));
    return port;
}

} // namespace

int main(int argc, char** argv)
{
    const sigset_t stopSignals = HoldBackStopSignals();
    const QCoreApplication application(argc, argv);

    const QCommandLineOption database(u"database"_s, u"Keep the players in this file."_s, u"file"_s,
                                      backend::Backend::DATABASE_FILE);
    const QCommandLineOption host(u"host"_s, u"Listen on this address instead of loopback."_s, u"address"_s,
                                  backend::ListenAddress().Host);
    const QCommandLineOption port(u"port"_s, u"Listen on this port; 0 takes a free one."_s, u"port"_s, u"8640"_s);
    const QCommandLineOption settingsFile(u"settings"_s, u"Read the game's settings from this file."_s, u"file"_s);

    QCommandLineParser options;
    options.setApplicationDescription(u"Wrenfall's local backend on its own, for several players to share."_s);
    options.addHelpOption();
    options.addOptions({database, host, port, settingsFile});
    // Ends the program itself on --help or an unknown option, before any file is opened.
    options.process(application);

    try {
        const Settings settings =
            options.isSet(settingsFile) ? ReadSettingsFile(options.value(settingsFile)) : Settings();
        const SystemClock clock;
        const backend::Backend backend(options.value(database), backend::BackendSettings(settings), clock, Random(),
                                       {options.value(host), PortFrom(options.value(port))});
        std::printf("Serving at %s\n", qUtf8Printable(backend.Server().Url()));
        // A pipe is buffered in full, so without this a program waiting for the address would not
        // see it.
        std::fflush(stdout);

        int received = 0;
        // `sigwait` gives 0 on success, which becomes the exit code whichever signal came.
        return sigwait(&stopSignals, &received);
    } catch (const Error& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
