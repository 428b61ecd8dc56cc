#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QString>

#include <functional>

namespace wrenfall {

/// One run of the real program from this program's own folder, offscreen on the software renderer (or in a window), on
/// a data folder of its own, with all that it prints in a log file. Every wait is for an event (a change in the folder,
/// a line of the log, the end of the program) and gives up after a bounded time.
class ProgramRun {
public:
    struct Options {
        QString DataPath;
        QString LogPath;
        QStringList Arguments = {};
        /// Added to this program's own environment.
        QHash<QString, QString> Environment = {};
        /// Runs in the child before the program starts, such as to limit what it may write.
        std::function<void()> InChild = {};
        /// The game beside this program, unless another is named; it runs in this program's folder unless told.
        QString Program = {};
        QString WorkingDirectory = {};
        /// When set, an X display (":5") where the program opens a real window, on the renderer that it picks itself.
        QString Display = {};
    };

    /// A change in the data folder: the file's name, and whether it was made (else moved there).
    using FileChange = std::function<bool(const QString& name, bool isCreated)>;

    explicit ProgramRun(const Options& options);
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
    /// Kills what still runs.
    ~ProgramRun();

    /// False when the line has not come after that many milliseconds, or the program has ended. Only what the log
    /// holds past `from` characters counts.
    bool WaitForLine(const QString& text, int timeoutMs, qsizetype from = 0);
    /// Forgets the changes in the data folder so far.
    void ForgetChanges();
    /// Waits for a change in the data folder, since the last one taken or forgotten, that `wanted` accepts.
    bool WaitForChange(const FileChange& wanted, int timeoutMs);
    /// True once the program has ended by itself.
    bool WaitForEnd(int timeoutMs);
    /// Waits only as long as the program runs, at most `microseconds`.
    void Linger(int microseconds);

    /// Writes a line to the program's standard input.
    void Tell(const QByteArray& line);
    double SecondsSinceStart() const { return static_cast<double>(sinceStart.nsecsElapsed()) / 1e9; }
    qint64 Pid() const { return process.processId(); }

    void Terminate();
    /// Ends it as a power cut or an out-of-memory killer would, and waits for that.
    void Kill();

    bool HasEnded();
    /// After the end: 0 for a clean end, the signal's number for a kill.
    int ExitCode() const { return process.exitCode(); }
    bool WasKilled() const { return process.exitStatus() == QProcess::CrashExit; }
    /// All that the program has logged so far.
    QString Log() const;
    /// The last lines, for a failure's report.
    QString LogTail(int lines = 40) const;

private:
    /// Waits for an event on the folders or the program's end; false once `deadline` has passed.
    bool Poll(qint64 deadlineMs);
    void TakeChanges();

    QProcess copier;
    QProcess process;
    QElapsedTimer sinceStart;
    QString logPath;
    int changes = -1;
    int dataWatch = -1;
    int programEnd = -1;
    /// What the folder has seen since the last look.
    std::vector<std::pair<QString, bool>> seen;
};

} // namespace wrenfall
