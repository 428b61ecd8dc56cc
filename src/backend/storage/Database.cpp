#include "backend/storage/Database.h"

#include "engine/Text.h"

#include <sqlite3.h>

#include <QFile>

namespace wrenfall::backend {
namespace {

constexpr int BUSY_TIMEOUT_MS = 5000;

Database::Row ReadRow(sqlite3_stmt* statement)
{
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const unsigned char* text = sqlite3_column_text(statement, column);
        row << QString::fromUtf8(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
    }
    return row;
}

} // namespace

Database::Transaction::Transaction(Database& database) : database(database) { database.Run("BEGIN IMMEDIATE"); }

Database::Transaction::~Transaction()
{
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
    connection.reset(opened);
    Check(result);
    sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    Run("PRAGMA foreign_keys = ON");
}

std::vector<Database::Row> Database::Run(const char* sql, Values values)
{
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);

    for (int index = 1; const QString& value : values) {
        const QByteArray utf8 = value.toUtf8();
        Check(sqlite3_bind_text64(prepared, index++, utf8.constData(), utf8.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(ReadRow(prepared));
    Check(result);
    return rows;
}

QString Database::FindValue(const char* sql, Values values)
{
    const std::vector<Row> rows = Run(sql, values);
    return rows.empty() ? QString() : rows.front().front();
}

void Database::Check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw DatabaseError(Format(u"The backend's database failed: {0}", sqlite3_errmsg(connection.get())));
}

} // namespace wrenfall::backend
