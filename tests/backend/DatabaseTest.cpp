/*
 * Damages database files on disk and checks that MoveAsideIfDamaged tells them from sound ones. A
 * damaged file must move to a ".damaged" name together with its journal and leave the path free
 * for a new database, while a sound one keeps its place and its content. The helpers work on the
 * plain bytes of the file, so no Database may be open on it at that time.
 */
#include "backend/storage/Database.h"
#include "backend/storage/Schema.h"
#include "engine/Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace wrenfall::backend {
namespace {

/// A database of several pages, with one player in it.
void MakeSound(const QString& path)
{
    // Closed when this function returns, so that the tests can then alter the file.
    Database database(path);
    CreateTables(database, 0);
    // The long value spreads the file over several pages, so cutting it in half loses content and
    // not just an empty tail.
    database.Run("INSERT INTO players VALUES ('p1', 'hash', ?)", {QString(20'000, u'x')});
}

QByteArray ContentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Replace(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A failed assertion leaves only this helper, and the test that called it runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

TEST(DatabaseDamage, AFileThatFailsItsCheckMakesWayForAFreshOneAndASoundOneStays)
{
    // The garbled case writes 16 bytes over the first 16, where SQLite keeps the string that marks
    // its format, so the size stays the same and only the content is wrong.
    const struct {
        const char* Damage;
        std::function<void(const QString& path)> Apply;
    } cases[] = {
        {"none", [](const QString&) {}},
        {"garbled",
         [](const QString& path) { Replace(path, QByteArray(ContentOf(path)).replace(0, 16, "rubbish rubbish!")); }},
        {"truncated", [](const QString& path) { Replace(path, ContentOf(path).left(ContentOf(path).size() / 2)); }},
        {"folder",
         [](const QString& path) {
             QFile::remove(path);
             // The folder gets something inside, because an empty one could simply be removed.
             QDir().mkpath(path + u"/inside"_s);
         }},
    };
    for (const auto& [damage, apply] : cases) {
        SCOPED_TRACE(damage);
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"backend.sqlite"_s);
        MakeSound(path);
        apply(path);
        const bool isDamaged = std::string_view(damage) != "none";

        EXPECT_EQ(Database::MoveAsideIfDamaged(path), isDamaged);
        EXPECT_EQ(QFileInfo::exists(path + u".damaged"_s), isDamaged);
        Database reopened(path);
        // In the sound case the tables exist already, so creating them again must neither fail nor
        // drop the player.
        CreateTables(reopened, 0);
        EXPECT_EQ(reopened.FindValue("SELECT count(*) FROM players"), isDamaged ? u"0"_s : u"1"_s);
    }
}

TEST(DatabaseDamage, TheJournalOfADamagedFileGoesWithIt)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"backend.sqlite"_s);
    MakeSound(path);
    // SQLite takes a "-wal" file beside a database as part of it. Left behind, this one would be
    // met by the fresh database that takes over the path.
    Replace(path + u"-wal"_s, "a journal of another database");
    Replace(path, "not a database at all, and longer than its header");

    EXPECT_TRUE(Database::MoveAsideIfDamaged(path));
    EXPECT_FALSE(QFileInfo::exists(path + u"-wal"_s));
    EXPECT_TRUE(QFileInfo::exists(path + u"-wal.damaged"_s));
    Database fresh(path);
    EXPECT_NO_THROW(CreateTables(fresh, 0));
}

TEST(DatabaseDamage, ASecondDamagedFileGoesBesideTheFirstAndLeavesItAsItWas)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"backend.sqlite"_s);
    Replace(path, "the first damaged database, longer than a header");
    ASSERT_TRUE(Database::MoveAsideIfDamaged(path));
    Replace(path, "the second damaged database, longer than a header");

    // The name ".damaged" is taken by now, so this file gets ".damaged.1" and the first one keeps
    // its bytes.
    EXPECT_TRUE(Database::MoveAsideIfDamaged(path));
    EXPECT_EQ(ContentOf(path + u".damaged"_s), "the first damaged database, longer than a header");
    EXPECT_EQ(ContentOf(path + u".damaged.1"_s), "the second damaged database, longer than a header");
    EXPECT_FALSE(QFileInfo::exists(path));
}

} // namespace
} // namespace wrenfall::backend
