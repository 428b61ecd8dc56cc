/*
 * Runs Xvfb as a child process for as long as the object lives, and learns the display's name from
 * its output. A failed start leaves the name empty and a reason instead.
 */
#include "support/VirtualScreen.h"

#include "engine/Text.h"

namespace wrenfall {

VirtualScreen::VirtualScreen(const std::function<void()>& inChild)
{
    if (inChild)
        server.setChildProcessModifier(inChild);
    // The server picks a free number itself and writes it to standard output once it listens.
    server.start(
        u"Xvfb"_s,
        {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1280x720x24"_s, u"-nolisten"_s, u"tcp"_s, u"-noreset"_s});
    if (!server.waitForStarted()) {
        failure = u"Xvfb could not be started"_s;
        return;
    }
    // Waits for a whole line, since half a number would name another display. Ten seconds of
    // silence end the wait.
    while (!server.canReadLine() && server.waitForReadyRead(10'000)) {
    }
    const QByteArray number = server.readLine().trimmed();
    if (number.isEmpty())
        failure = u"Xvfb gave no display number: "_s + QString::fromLocal8Bit(server.readAllStandardError());
    else
        name = u":"_s + QString::fromLatin1(number);
}

VirtualScreen::~VirtualScreen()
{
    server.terminate();
    // A server that ignores the polite request for 5 s is killed.
    if (!server.waitForFinished(5000))
        server.kill();
    server.waitForFinished();
}

} // namespace wrenfall
