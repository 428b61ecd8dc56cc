/*
 * Plays a game once for the whole suite and keeps its folder together with the server's database.
 * For each kind of damage, a fresh copy of that folder is damaged, the real program is started on
 * it and ended, and the save and identity it leaves are compared with those from before. Damage to
 * the identity or the backup must leave the player as they were; losing the database leads to a
 * new registration with the same workshop.
 */
#include "backend/Backend.h"
#include "engine/data/Json.h"
#include "model/GameModel.h"
#include "model/SaveWrapping.h"
#include "model/score/Playtime.h"
#include "shell/Ingame.h"
#include "support/ProgramRun.h"
#include "support/TestGame.h"

#include <QDateTime>
#include <QDir>

#include <gmock/gmock.h>

namespace wrenfall {
namespace {

constexpr int START_LIMIT_MS = 60'000;
constexpr qint64 HOUR_MS = 3600 * 1000;
const QString DATABASE = backend::Backend::DATABASE_FILE;
const QString IDENTITY = u"authdata.dat"_s;

struct Workshop {
    int Level = 0;
    double Money = 0;
    double Playtime = 0;
};

// A file that is missing, or a folder in its place, reads as empty bytes, so a comparison with the
// real content fails instead of the read.
QByteArray Read(const QDir& folder, const QString& name)
{
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ASSERT_TRUE needs a function that returns void, and on failure it leaves just this function, not
// its caller.
void Write(const QDir& folder, const QString& name, const QByteArray& content)
{
    QFile file(folder.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A save that cannot be unwrapped gives a workshop of zeros, which then fails the comparison of
// levels.
Workshop SavedWorkshop(const QDir& folder)
{
    const auto save = UnwrapSave(FromJsonText<SaveWrapper>(QString::fromUtf8(Read(folder, u"save.dat"_s))),
                                 HashForm::Local, Settings().HashSeed);
    if (!save.CoreGame)
        return {};
    return {save.CoreGame->Score.Level(), save.CoreGame->Money, PlaytimeOf(save.CoreGame.get())};
}

/// A registered player's folder, last played an hour ago, with the database of the program's own backend in it.
class DamagedFolder : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        played.emplace(NewTestFolder());
        TestGame game;
        // The program started later runs on the system's clock, so the played hour has to lie in
        // the real past.
        game.Clock.SetNowMs(QDateTime::currentMSecsSinceEpoch() - HOUR_MS);
        game.PlayAs({.Level = 4, .Money = 1e9, .Factories = {{u"Wood"_s, 30}}});
        game.Pass(60);
        game.Quit();
        // The server goes down after the game has quit and before its database is copied, so that
        // nothing writes to the files during the copy.
        game.Server.Down();
        CopyFolder(game.Folder.path(), played->path());
        // SQLite may keep committed records in the -wal file until a checkpoint, so the companions
        // are copied along wherever they exist.
        for (const QString& suffix : {u""_s, u"-wal"_s, u"-shm"_s}) {
            if (const QString database = game.Server.DatabasePath() + suffix; QFileInfo::exists(database))
                QFile::copy(database, played->filePath(DATABASE + suffix));
        }
    }
    static void TearDownTestSuite() { played.reset(); }

    static inline std::optional<QTemporaryDir> played;
};

TEST_F(DamagedFolder, AStartOnADamagedFolderGoesOnWithTheSameWorkshop)
{
    // The garbled case overwrites 16 bytes with 16 others, so the file keeps its size and loses
    // just the header by which SQLite knows its own files.
    const struct {
        const char* Damage;
        std::function<void(const QDir&)> Apply;
        /// Else the server's records went with the database, and the workshop goes on as a new player.
        bool KeepsPlayer;
    } cases[] = {
        {"the database deleted",
         [](const QDir& folder) {
             for (const QString& suffix : {u""_s, u"-wal"_s, u"-shm"_s})
                 QFile::remove(folder.filePath(DATABASE + suffix));
         },
         false},
        {"the database garbled",
         [](const QDir& folder) { Write(folder, DATABASE, Read(folder, DATABASE).replace(0, 16, "rubbish rubbish!")); },
         false},
        {"the database cut to half",
         [](const QDir& folder) {
             const QByteArray whole = Read(folder, DATABASE);
             Write(folder, DATABASE, whole.left(whole.size() / 2));
         },
         false},
        {"a folder in the database's place",
         [](const QDir& folder) {
             QFile::remove(folder.filePath(DATABASE));
             // The folder inside makes this one non-empty, so a plain removal of a file or an
             // empty folder does not clear the place.
             folder.mkpath(DATABASE + u"/inside"_s);
         },
         false},
        {"bytes of the identity flipped",
         [](const QDir& folder) {
             QByteArray identity = Read(folder, IDENTITY);
             // One byte near each end is changed. XOR with a value other than zero always gives a
             // different byte.
             for (const qsizetype at : {qsizetype(3), identity.size() - 4})
                 identity[at] = static_cast<char>(identity[at] ^ 0x5a);
             Write(folder, IDENTITY, identity);
         },
         true},
        {"the identity cut to half",
         [](const QDir& folder) {
             const QByteArray identity = Read(folder, IDENTITY);
             Write(folder, IDENTITY, identity.left(identity.size() / 2));
         },
         true},
        {"a folder in the backup's place",
         [](const QDir& folder) {
             QFile::remove(folder.filePath(u"save.bak"_s));
             folder.mkpath(u"save.bak/inside"_s);
         },
         true},
    };

    const Workshop before = SavedWorkshop(played->path());
    ASSERT_EQ(before.Level, 4);
    const QByteArray identity = Read(played->path(), IDENTITY);
    for (const auto& [damage, apply, keepsPlayer] : cases) {
        SCOPED_TRACE(damage);
        const QTemporaryDir copy = NewTestFolder();
        // The log goes to a folder of its own, so that it is not among the files checked in the
        // player's folder.
        const QTemporaryDir logs;
        CopyFolder(played->path(), copy.path());
        const QDir folder(copy.path());
        apply(folder);

        ProgramRun program({.DataPath = copy.path(), .LogPath = logs.filePath(u"wrenfall.log"_s)});
        ASSERT_TRUE(program.WaitForLine(u"-> Running"_s, START_LIMIT_MS)) << program.LogTail().toStdString();
        // The new registration can come after the game is running, so it is awaited before the
        // program is ended; otherwise the old identity might still be in place.
        if (!keepsPlayer) {
            EXPECT_TRUE(program.WaitForLine(u"Registered with"_s, START_LIMIT_MS)) << program.LogTail().toStdString();
        }
        program.Terminate();
        ASSERT_TRUE(program.WaitForEnd(START_LIMIT_MS));
        EXPECT_EQ(program.ExitCode(), 0) << program.LogTail().toStdString();

        const Workshop after = SavedWorkshop(folder);
        EXPECT_EQ(after.Level, before.Level);
        EXPECT_GE(after.Money, before.Money);
        // Strictly more playtime shows that this run loaded the workshop and saved it again, and
        // did not merely leave the old file lying there.
        EXPECT_GT(after.Playtime, before.Playtime);
        // A kept player has the identity back byte for byte, even where it was flipped or cut; a
        // new registration has to leave a different one.
        EXPECT_EQ(Read(folder, IDENTITY) == identity, keepsPlayer);
        EXPECT_THAT(folder.entryList({u"*.refused"_s}), testing::IsEmpty());
        EXPECT_THAT(folder.entryList({u"*.next"_s, u"*.new"_s}), testing::IsEmpty());
        // In the case with a folder in the backup's place, this shows that a real file has taken
        // its place again.
        EXPECT_TRUE(QFileInfo(folder.filePath(u"save.bak"_s)).isFile());
    }
}

} // namespace
} // namespace wrenfall
