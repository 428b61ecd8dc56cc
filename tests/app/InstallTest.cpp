#include "support/ProgramRun.h"
#include "support/TestGame.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

constexpr int INSTALL_LIMIT_MS = 120'000;
constexpr int START_LIMIT_MS = 60'000;

/// Runs a command to its end; its output, or why it failed.
std::pair<bool, QString> RunToEnd(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(INSTALL_LIMIT_MS);
    const QString output = QString::fromLocal8Bit(process.readAll());
    return {ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output};
}

/// A player past the question about ads, who comes back to the game.
QTemporaryDir ReturningPlayer()
{
    TestGame game;
    game.Settings.Offline = true;
    game.Clock.SetNowMs(QDateTime::currentMSecsSinceEpoch());
    game.Play();
    game.Pass(5);
    game.Quit();
    return std::move(game.Folder);
}

// The build folder is installed as the docs write it, into a prefix of its own; the game installed there holds all that
// it needs, and plays from a folder that has nothing of the build.
TEST(Install, HoldsWhatTheRulesNameAndPlaysFromAnotherFolder)
{
    QTemporaryDir scratch;
    const QString build = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u".."_s);
    const QString prefix = scratch.filePath(u"prefix"_s);
    const auto [installed, output] = RunToEnd(u"cmake"_s, {u"--install"_s, build, u"--prefix"_s, prefix});
    ASSERT_TRUE(installed) << output.toStdString();
    for (const char* file : {"bin/wrenfall", "bin/wrenfall-backend", "share/applications/wrenfall.desktop",
                             "share/icons/hicolor/scalable/apps/wrenfall.svg"})
        EXPECT_GT(QFileInfo(prefix + u'/' + QString::fromUtf8(file)).size(), 0) << file;
    const auto [backendAnswers, help] = RunToEnd(prefix + u"/bin/wrenfall-backend"_s, {u"--help"_s});
    EXPECT_TRUE(backendAnswers) << help.toStdString();

    const QTemporaryDir player = ReturningPlayer();
    ASSERT_TRUE(QDir(scratch.path()).mkdir(u"elsewhere"_s));
    ProgramRun game({.DataPath = player.path(),
                     .LogPath = scratch.filePath(u"wrenfall.log"_s),
                     .Arguments = {u"--offline"_s},
                     .Program = prefix + u"/bin/wrenfall"_s,
                     .WorkingDirectory = scratch.filePath(u"elsewhere"_s)});
    ASSERT_TRUE(game.WaitForLine(u"-> Running"_s, START_LIMIT_MS)) << game.LogTail().toStdString();
    game.Terminate();
    ASSERT_TRUE(game.WaitForEnd(START_LIMIT_MS));
    EXPECT_EQ(game.ExitCode(), 0);
}

} // namespace
} // namespace wrenfall
