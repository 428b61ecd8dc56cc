/*
 * Starts the program as a child process and follows it through descriptors instead of Qt's event
 * loop. One inotify descriptor reports changes in the data folder and the log, and a pidfd reports
 * the program's end; Poll sleeps on both, and the waits for a line, a change or the end check
 * their condition again after each wake. Folder changes gather in `seen`, where WaitForChange uses
 * them up. The output runs through a `cat` process into the log file, which Log reads afresh on
 * each call.
 */
#include "support/ProgramRun.h"

#include "engine/Text.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace wrenfall {

ProgramRun::ProgramRun(const Options& options) : logPath(options.LogPath)
{
    // Non-blocking, because TakeChanges reads until nothing is left and would hang on a blocking
    // descriptor.
    changes = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    dataWatch = inotify_add_watch(changes, QFile::encodeName(options.DataPath).constData(),
                                  IN_CREATE | IN_MOVED_TO | IN_ONLYDIR);
    // inotify can watch only a file that exists, so the log is made first, and empty. The id of
    // its watch is not kept: its events just wake Poll.
    QFile(logPath).open(QIODevice::WriteOnly | QIODevice::Truncate);
    inotify_add_watch(changes, QFile::encodeName(logPath).constData(), IN_MODIFY);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (options.Display.isEmpty()) {
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"QT_QUICK_BACKEND"_s, u"software"_s);
    } else {
        for (const QString& choice : {u"QT_QPA_PLATFORM"_s, u"QT_QUICK_BACKEND"_s, u"QSG_RHI_BACKEND"_s})
            environment.remove(choice);
        environment.insert(u"DISPLAY"_s, options.Display);
    }
    // Whatever the program keeps beside its data stays with this run.
    environment.insert(u"XDG_CACHE_HOME"_s, QFileInfo(logPath).dir().filePath(u"cache"_s));
    // The loading chain and the saves say what they do only at this level.
    environment.insert(u"QT_LOGGING_RULES"_s, u"wrenfall.game.info=true"_s);
    for (auto added = options.Environment.cbegin(); added != options.Environment.cend(); ++added)
        environment.insert(added.key(), added.value());
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Through a copier, so that a limit on what the program may write leaves its log whole.
    copier.setStandardOutputFile(logPath, QIODevice::Append);
    process.setStandardOutputProcess(&copier);
    copier.start(u"cat"_s, {});
    if (options.InChild)
        process.setChildProcessModifier(options.InChild);
    if (!options.WorkingDirectory.isEmpty())
        process.setWorkingDirectory(options.WorkingDirectory);
    sinceStart.start();
    const QString program =
        options.Program.isEmpty() ? QCoreApplication::applicationDirPath() + u"/wrenfall"_s : options.Program;
    process.start(program, QStringList{u"--data-dir"_s, options.DataPath} + options.Arguments);
    process.waitForStarted();
    // This descriptor becomes readable when the program ends. If the start has failed, it is -1,
    // which poll skips, and HasEnded goes by the process state.
    programEnd = static_cast<int>(syscall(SYS_pidfd_open, process.processId(), 0));
}

ProgramRun::~ProgramRun()
{
    if (!HasEnded())
        Kill();
    // `cat` ends only when the program's side of the pipe is closed, so waiting before the kill
    // could last forever.
    copier.waitForFinished(-1);
    close(programEnd);
    close(changes);
}

bool ProgramRun::WaitForLine(const QString& text, int timeoutMs, qsizetype from)
{
    const qint64 deadline = QDeadlineTimer(timeoutMs).deadline();
    const auto hasCome = [&] { return Log().indexOf(text, from) >= 0; };
    while (!hasCome()) {
        // Poll also gives up at the program's end, and the line may have come just before, so the
        // log is looked at once more.
        if (!Poll(deadline))
            return hasCome();
    }
    return true;
}

// Looks at the changes already seen before it waits, and once more after the last Poll. A match
// uses up itself and all before it: of a, b and c, accepting b leaves c for the next call. Without
// a match all are dropped.
bool ProgramRun::WaitForChange(const FileChange& wanted, int timeoutMs)
{
    const qint64 deadline = QDeadlineTimer(timeoutMs).deadline();
    for (bool isWaiting = true;; isWaiting = Poll(deadline)) {
        for (auto change = seen.begin(); change != seen.end(); ++change) {
            if (wanted(change->first, change->second)) {
                seen.erase(seen.begin(), change + 1);
                return true;
            }
        }
        seen.clear();
        if (!isWaiting)
            return false;
    }
}

void ProgramRun::ForgetChanges()
{
    // Changes still queued in the kernel must be fetched too, or the next wait would find them.
    TakeChanges();
    seen.clear();
}

bool ProgramRun::WaitForEnd(int timeoutMs)
{
    const qint64 deadline = QDeadlineTimer(timeoutMs).deadline();
    while (!HasEnded()) {
        if (!Poll(deadline))
            return HasEnded();
    }
    return true;
}

void ProgramRun::Linger(int microseconds)
{
    pollfd end{.fd = programEnd, .events = POLLIN, .revents = 0};
    const timespec wait{.tv_sec = microseconds / 1'000'000, .tv_nsec = microseconds % 1'000'000 * 1000L};
    ppoll(&end, 1, &wait, nullptr);
}

void ProgramRun::Tell(const QByteArray& line)
{
    process.write(line + '\n');
    process.waitForBytesWritten();
}

void ProgramRun::Terminate()
{
    // Once the program has ended, its id is 0, which would name our own process group.
    if (!HasEnded())
        kill(static_cast<pid_t>(process.processId()), SIGTERM);
}

void ProgramRun::Kill()
{
    if (process.state() != QProcess::NotRunning && process.processId() > 0)
        kill(static_cast<pid_t>(process.processId()), SIGKILL);
    process.waitForFinished(-1);
}

bool ProgramRun::HasEnded()
{
    if (process.state() == QProcess::NotRunning)
        return true;
    pollfd end{.fd = programEnd, .events = POLLIN, .revents = 0};
    if (poll(&end, 1, 0) <= 0)
        return false;
    // Collects the exit status, which ExitCode and WasKilled read, and brings QProcess's state up
    // to date.
    process.waitForFinished(-1);
    return true;
}

QString ProgramRun::Log() const
{
    QFile file(logPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ProgramRun::LogTail(int lines) const
{
    return Log().split(u'\n').mid(std::max<qsizetype>(0, Log().count(u'\n') - lines)).join(u'\n');
}

bool ProgramRun::Poll(qint64 deadlineMs)
{
    // What the folder saw before the end still counts.
    TakeChanges();
    if (HasEnded())
        return false;
    const qint64 left = deadlineMs - QDeadlineTimer::current().deadline();
    if (left <= 0)
        return false;
    pollfd waits[] = {{.fd = changes, .events = POLLIN, .revents = 0},
                      {.fd = programEnd, .events = POLLIN, .revents = 0}};
    poll(waits, 2, static_cast<int>(left));
    TakeChanges();
    // True means only that there was time left to wait: an event may have come or the time may
    // have run out, and the caller checks which.
    return true;
}

void ProgramRun::TakeChanges()
{
    // One read can return several records of different lengths, so each step also adds the length
    // of the name.
    alignas(inotify_event) char buffer[4096];
    for (ssize_t size; (size = read(changes, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->wd == dataWatch && event->len > 0)
                seen.emplace_back(QString::fromUtf8(event->name), (event->mask & IN_CREATE) != 0);
            at += sizeof(inotify_event) + event->len;
        }
    }
}

} // namespace wrenfall
