/*
 * Runs the backend as a process of its own on a database file, kills it, and starts it again on
 * the same file to see that the account and a purchase are still there. Launch sets
 * Settings.BackendUrl, so it has to come before Play and Replay.
 */
#include "backend/BackendTest.h"

#include "hub/KynManager.h"

#include <QCoreApplication>
#include <QProcess>

namespace wrenfall {
namespace {

class BackendProgram : public BackendTest {
protected:
    void Launch()
    {
        program.start(QCoreApplication::applicationDirPath() + u"/wrenfall-backend"_s,
                      {u"--database"_s, folder.filePath(u"shared.sqlite"_s), u"--port"_s, u"0"_s});
        ASSERT_TRUE(program.waitForReadyRead());
        // Port 0 lets the system pick a free port, so the address is known only from the program's
        // first line, after its last space.
        Settings.BackendUrl = QString::fromUtf8(program.readLine()).trimmed().section(u' ', -1);
    }

    // Declared before program and so destroyed after it: the process is gone before its folder is
    // removed.
    QTemporaryDir folder = NewTestFolder();
    QProcess program;
};

TEST_F(BackendProgram, KeepsItsPlayersWhenItIsKilledAndEndsWhenAsked)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    Play();
    Core().FTUEManager.CurrentStep = FTUEManager::Step::LevelUp;
    ASSERT_TRUE(PassUntil([] { return !MetaManager::IsGuest(); }));
    ASSERT_TRUE(Buy(u"TimeWarp1"_s));
    const QString account = KynManager::Instance->KynUser->id;

    // A killed process gets no chance to write anything more, so what the second launch finds was
    // already in the file.
    program.kill();
    ASSERT_TRUE(program.waitForFinished());
    ASSERT_NO_FATAL_FAILURE(Launch());
    Replay();
    ASSERT_TRUE(Refresh());
    EXPECT_EQ(PremiumManager::GetInventoryCount(u"TimeWarp1"_s), 1);
    EXPECT_EQ(KynManager::Instance->KynUser->id, account);

    program.terminate();
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
} // namespace wrenfall
