#pragma once

#include "engine/Text.h"

#include <QElapsedTimer>
#include <QProcess>

namespace wrenfall {

/// The release program, started on a data folder of its own with its own backend, offscreen on the software renderer,
/// as a player would run it. It ends, without a last save, with this object.
class ProbedProgram {
public:
    /// With the probe, the program also takes the commands of `Command`.
    ProbedProgram(const QString& dataPath, bool withProbe);
    ~ProbedProgram();

    /// Seconds from the start of the process to the moment that the game runs. Throws `Error` past `limitSeconds`.
    double WaitUntilRunning(double limitSeconds = 60);
    /// Has the probe do one of its commands ("minimise", "select"), and waits until it is done.
    void Command(const QByteArray& command);
    /// Lets the program play on for that long, unwatched.
    static void Wait(double seconds);

    qint64 Pid() const { return process.processId(); }

private:
    QByteArray ReadLine(QProcess::ProcessChannel channel, const QElapsedTimer& since, double limitSeconds);

    QProcess process;
    QElapsedTimer sinceStart;
};

} // namespace wrenfall
