/*
 * Drives a running program by commands and reads the answers from its log. The size of the log is
 * taken just before a command is sent and the search starts there, so an earlier answer to the
 * same command can't pass for the new one. A probe that gives no answer throws, while a control
 * that can't be tapped yet is tried again, and only `Tap` turns its final absence into an error.
 */
#include "bench/ProgramDriving.h"

#include "bench/ProcessStats.h"
#include "engine/Error.h"
#include "engine/Text.h"

#include <QDeadlineTimer>

namespace wrenfall {
namespace {

/// The loading chain logs each of its steps at the info level, the last one being the running game.
const QString RUNNING_LINE = u"-> Running"_s;
constexpr int START_LIMIT_MS = 60'000;
constexpr int COMMAND_LIMIT_MS = 10'000;
/// Between two looks for a control that is still on its way in.
constexpr double RETRY_SECONDS = 0.25;

} // namespace

ProgramRun::Options Started(const QTemporaryDir& folder, const QTemporaryDir& logs, bool withProbe)
{
    ProgramRun::Options options{.DataPath = folder.path(), .LogPath = logs.filePath(u"wrenfall.log"_s)};
    if (withProbe)
        options.Environment[u"LD_PRELOAD"_s] = QString::fromUtf8(WRENFALL_BENCH_PROBE);
    return options;
}

double WaitUntilRunning(ProgramRun& program)
{
    if (!program.WaitForLine(RUNNING_LINE, START_LIMIT_MS))
        throw Error(u"The game did not come to run: "_s + program.LogTail());
    return program.SecondsSinceStart();
}

void Command(ProgramRun& program, const QByteArray& command)
{
    const qsizetype from = program.Log().size();
    program.Tell(command);
    const QString name = QString::fromUtf8(command);
    if (!program.WaitForLine(u"done "_s + name, COMMAND_LIMIT_MS, from))
        throw Error(Format(u"The probe did not do \"{0}\": {1}", name, program.LogTail(5)));
}

// Gives nothing once the tap is done, else the reason that the last failed try gave.
std::optional<QString> TapOrTellWhy(ProgramRun& program, const QString& path, double seconds)
{
    const QString command = u"tap "_s + path;
    const QString failed = u"failed "_s + command + u": "_s;
    const QDeadlineTimer deadline(static_cast<qint64>(seconds * 1000));
    QString why;
    // The deadline is checked after a try and its pause, so even a limit of 0 seconds gets one
    // try.
    do {
        const qsizetype from = program.Log().size();
        program.Tell(command.toUtf8());
        // Either answer names the command.
        if (!program.WaitForLine(command, COMMAND_LIMIT_MS, from))
            throw Error(Format(u"The probe did not answer \"{0}\": {1}", command, program.LogTail(5)));
        const QString log = program.Log();
        if (log.indexOf(u"done "_s + command, from) >= 0)
            return std::nullopt;
        // Keeps what stands between the prefix and the end of the line: "failed tap menu: hidden"
        // leaves "hidden".
        if (const qsizetype start = log.indexOf(failed, from); start >= 0)
            why = log.mid(start + failed.size(), log.indexOf(u'\n', start) - start - failed.size());
        Wait(program, RETRY_SECONDS);
    } while (!deadline.hasExpired());
    return why;
}

bool TapIfShown(ProgramRun& program, const QString& path, double seconds)
{
    return !TapOrTellWhy(program, path, seconds).has_value();
}

void Tap(ProgramRun& program, const QString& path, double seconds)
{
    if (!TapIfShown(program, path, seconds))
        throw Error(Format(u"\"{0}\" did not show: {1}", path, program.LogTail(5)));
}

void Wait(ProgramRun& program, double seconds) { program.Linger(static_cast<int>(seconds * 1e6)); }

double ShareOfCore(ProgramRun& program, double seconds)
{
    QElapsedTimer wall;
    wall.start();
    const double before = CpuSeconds(program.Pid());
    Wait(program, seconds);
    const double used = CpuSeconds(program.Pid()) - before;
    // Divides by the time measured, not the time asked for, as the wait may run over. 0.08 s of
    // processor time over 8 s gives 1, and several busy threads can pass 100.
    return 100 * used / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
}

} // namespace wrenfall
