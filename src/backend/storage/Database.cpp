/*
 * Wraps one SQLite connection so that each failure of a statement becomes a `DatabaseError`. `Run`
 * prepares, binds and steps a statement and copies its rows out, and `FindValue` and `Transaction`
 * build on it. `MoveAsideIfDamaged` is separate: it inspects a file through a read-only connection
 * of its own, and must run before a `Database` opens the same path if a fresh file is to take its
 * place.
 */
#include "backend/storage/Database.h"

#include "engine/Log.h"
#include "engine/Text.h"

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace wrenfall::backend {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

// Valid only right after a step that gave a row. The text is copied, because SQLite's pointer dies
// with the next step.
Database::Row ReadRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Asked for before the byte count, so that the count is that of the UTF-8 form.
        const unsigned char* text = sqlite3_column_text(statement, column);
        row << QString::fromUtf8(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
    }
    return row;
}

/// What the file itself says, without writing to it: none when it is sound, else why it is damaged.
std::optional<QString> FindDamage(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.isFile())
        return u"it is not a file"_s;

    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, SQLITE_OPEN_READONLY, nullptr);
    // SQLite can hand out a connection even when opening fails, so it is owned before the result
    // is looked at.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    QStringList findings;
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
        sqlite3_stmt* prepared = nullptr;
        result = sqlite3_prepare_v2(opened, "PRAGMA integrity_check", -1, &prepared, nullptr);
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
        // The successful prepare lets the first step run; after that, the loop goes on while rows
        // come. A failed prepare skips it and keeps its code for the switch.
        while (result == SQLITE_OK || result == SQLITE_ROW) {
            if ((result = sqlite3_step(prepared)) == SQLITE_ROW)
                findings << ReadRow(prepared).value(0);
        }
    }
    // The low byte is the primary code: an extended 526 is 2 * 256 + 14, and 14 is
    // SQLITE_CANTOPEN.
    switch (result & 0xff) {
    case SQLITE_DONE:
        if (findings == QStringList{u"ok"_s})
            return std::nullopt;
        return findings.join(u"; "_s).left(200);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return ToText(sqlite3_errstr(result));
    default:
        // A full disk, a lock of another program or a failing device: the file may well be sound.
        return std::nullopt;
    }
}

/// Beside any earlier one, which may be the only copy of an older player's records and is never replaced.
bool MoveAside(const QString& path)
{
    const QString damaged = path + u".damaged"_s;
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QString target = attempt == 0 ? damaged : Format(u"{0}.{1}", damaged, attempt);
        // `exists` follows links and misses a dangling one, which the rename would replace. The
        // names tried run from ".damaged" through ".damaged.1" to ".damaged.9".
        if (const QFileInfo taken(target); taken.exists() || taken.isSymLink())
            continue;
        if (std::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) == 0)
            return true;
    }
    return false;
}

} // namespace

bool Database::MoveAsideIfDamaged(const QString& path)
{
    const auto damage = FindDamage(path);
    if (!damage)
        return false;
    Log::Error(Format(u"The backend's database {0} is damaged ({1}), and a fresh one takes its place", path, *damage));
    // A journal left behind would be played into the fresh database.
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        // "players.db-wal" becomes "players.db-wal.damaged". The result returned below speaks for
        // the database file alone.
        if (const QString name = path + ToText(journal); QFileInfo::exists(name))
            MoveAside(name);
    }
    return MoveAside(path);
}

// Takes the write lock at once, so waiting for another writer happens here and not halfway through
// the work.
Database::Transaction::Transaction(Database& database) : database(database) { database.Run("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction()
{
    // Autocommit is off only while a transaction is open, so nothing is undone after a commit.
    // `Run` could throw, which a destructor must not, hence the plain call.
    if (!sqlite3_get_autocommit(database.connection.get()))
        sqlite3_exec(database.connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() { database.Run("COMMIT"); }

Database::Database(const QString& path) : connection(nullptr, sqlite3_close)
{
    // SQLite gives its journal the permissions of this file.
    QFile(path).open(QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner);

    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(QFile::encodeName(path).constData(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the check, which reads its message from `connection` and may throw.
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    Run("PRAGMA journal_mode = WAL");
    // In WAL mode this syncs the journal at each commit, which `Transaction` promises its callers.
    Run("PRAGMA synchronous = FULL");
    // SQLite leaves this off for a new connection, and the schema's ON DELETE CASCADE depends on
    // it.
    Run("PRAGMA foreign_keys = ON");
}

std::vector<Database::Row> Database::Run(const char* sql, Values values)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    for (int index = 1; const QString& value : values) {
        const QByteArray utf8 = value.toUtf8();
        // SQLite must copy the bytes, as `utf8` ends with this pass of the loop. Parameters count
        // from 1, and each value is bound as text.
        Check(sqlite3_bind_text64(prepared, index++, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared));
    Check(result);
    return rows;
}

// Null means that there was no row, which callers test with `isNull`.
QString Database::FindValue(const char* sql, Values values)
{
    const std::vector<Row> rows = Run(sql, values);
    return rows.empty() ? QString() : rows.front().front();
}

// The message belongs to the connection's latest call, so this must directly follow the call that
// it judges.
void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw DatabaseError(Format(u"The backend's database failed: {0}", sqlite3_errmsg(connection.get())),
                            u"FailureDatabase"_s, {QString::fromUtf8(sqlite3_errmsg(connection.get()))});
}

} // namespace wrenfall::backend
