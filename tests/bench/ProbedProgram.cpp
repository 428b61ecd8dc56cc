/*
 * Runs the program as a child process and follows it line by line: the log on standard error tells
 * when the game runs, while the probe's answers to commands written to standard input come back on
 * standard output. Both waits go through one reader, which measures its limit from a timer that
 * the caller started, so lines passed over on the way use up the same limit.
 */
#include "bench/ProbedProgram.h"

#include "engine/Error.h"

#include <chrono>
#include <thread>

namespace wrenfall {
namespace {

/// The loading chain logs each of its steps at the info level, the last one being the running game.
constexpr QByteArrayView RUNNING_LINE = "-> Running";

} // namespace

ProbedProgram::ProbedProgram(const QString& dataPath, bool withProbe)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    environment.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    environment.insert(u"QT_LOGGING_RULES"_s, u"wrenfall.game.info=true"_s);
    if (withProbe)
        environment.insert(u"LD_PRELOAD"_s, QString::fromUtf8(WRENFALL_BENCH_PROBE));
    process.setProcessEnvironment(environment);
    process.setProgram(QString::fromUtf8(WRENFALL_PROGRAM));
    process.setArguments({u"--data-dir"_s, dataPath});
    // Started before the process, so that the time to launch it counts too.
    sinceStart.start();
    process.start();
    if (!process.waitForStarted())
        throw Error(u"The program did not start: "_s + process.errorString());
}

ProbedProgram::~ProbedProgram()
{
    process.kill();
    process.waitForFinished();
}

double ProbedProgram::WaitUntilRunning(double limitSeconds)
{
    while (!ReadLine(QProcess::StandardError, sinceStart, limitSeconds).contains(RUNNING_LINE)) {
    }
    return static_cast<double>(sinceStart.nsecsElapsed()) / 1e9;
}

void ProbedProgram::Command(const QByteArray& command)
{
    process.write(command + '\n');
    QElapsedTimer since;
    since.start();
    QByteArray answer;
    // Other output lines are skipped, and the ten seconds cover them all together.
    while (!answer.startsWith("done ") && !answer.startsWith("failed "))
        answer = ReadLine(QProcess::StandardOutput, since, 10);
    if (answer != "done " + command)
        throw Error(
            Format(u"The probe answered \"{0}\" to \"{1}\"", QString::fromUtf8(answer), QString::fromUtf8(command)));
}

void ProbedProgram::Wait(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

QByteArray ProbedProgram::ReadLine(QProcess::ProcessChannel channel, const QElapsedTimer& since, double limitSeconds)
{
    process.setReadChannel(channel);
    // A whole line already buffered is returned even past the limit or after the program's end.
    while (!process.canReadLine()) {
        const auto left = static_cast<int>(limitSeconds * 1000 - static_cast<double>(since.elapsed()));
        if (process.state() != QProcess::Running || left <= 0)
            throw Error(Format(u"The program gave no line within {0} s: {1}", limitSeconds,
                               QString::fromUtf8(process.readAllStandardError().right(2000))));
        // Short waits let the loop notice soon that the program has ended. With 40 ms left, it
        // waits 40, not 100.
        process.waitForReadyRead(std::min(left, 100));
    }
    return process.readLine().trimmed();
}

} // namespace wrenfall
