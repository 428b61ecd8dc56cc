#include "engine/Text.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>

namespace wrenfall {
namespace {

constexpr int WAIT_MS = 60'000;

/// Runs the real program until it asks for the player's consent, which comes after every layout is built, and ends it.
/// On a full disk, no file may grow beyond 2 KiB.
void RunUntilTheConsent(const QTemporaryDir& home, bool isDiskFull)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"XDG_CACHE_HOME"_s, home.filePath(u"cache"_s));
    environment.insert(u"QT_LOGGING_RULES"_s, u"wrenfall.game.info=true"_s);
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    if (isDiskFull) {
        program.setChildProcessModifier([] {
            const rlimit limit{2048, 2048};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        });
    }
    program.start(QCoreApplication::applicationDirPath() + u"/wrenfall"_s,
                  {u"--offline"_s, u"--data-dir"_s, home.filePath(u"data"_s)});
    QByteArray log;
    while (!log.contains("-> Privacy") && program.waitForReadyRead(WAIT_MS))
        log += program.readAll();
    program.terminate();
    program.waitForFinished(WAIT_MS);
    log += program.readAll();
    EXPECT_TRUE(log.contains("-> Privacy")) << log.toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << log.toStdString();
    EXPECT_EQ(program.exitCode(), 0) << log.toStdString();
}

TEST(FullDiskTest, TheProgramStartsAgainAfterRunningOnAFullDisk)
{
    const QTemporaryDir home;
    ASSERT_NO_FATAL_FAILURE(RunUntilTheConsent(home, true));
    RunUntilTheConsent(home, false);
}

} // namespace
} // namespace wrenfall
