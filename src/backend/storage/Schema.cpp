#include "backend/storage/Schema.h"

#include "backend/storage/Database.h"
#include "engine/Text.h"

namespace wrenfall::backend {
namespace {

// Whatever is looked up has a column. The rest is a JSON record, which gains keys without a migration.
constexpr const char* TABLES[] = {
    R"(CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY,
        token_hash TEXT NOT NULL,
        record TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS friendships (
        id TEXT PRIMARY KEY,
        first TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        second TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        record TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS accounts (
        id TEXT PRIMARY KEY,
        vip_points INTEGER NOT NULL,
        last_login INTEGER NOT NULL,
        merged_ids TEXT NOT NULL DEFAULT ''))",
    R"(CREATE TABLE IF NOT EXISTS account_tokens (
        token_hash TEXT PRIMARY KEY,
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE))",
    R"(CREATE TABLE IF NOT EXISTS account_identities (
        identity TEXT PRIMARY KEY,
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE))",
    // The record holds the player's token as it is, because the hub hands it to the account's other devices.
    R"(CREATE TABLE IF NOT EXISTS account_saves (
        account TEXT NOT NULL REFERENCES accounts ON DELETE CASCADE,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        record TEXT NOT NULL,
        PRIMARY KEY (account, player)))",
    // The user pool's accounts. A password is kept only as its verifier.
    R"(CREATE TABLE IF NOT EXISTS pool_users (
        pool_user TEXT PRIMARY KEY,
        username TEXT UNIQUE NOT NULL,
        salt TEXT NOT NULL,
        verifier TEXT NOT NULL,
        language TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS pool_tokens (
        token_hash TEXT PRIMARY KEY,
        pool_user TEXT NOT NULL REFERENCES pool_users ON DELETE CASCADE,
        kind TEXT NOT NULL,
        expires INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS pool_challenges (
        secret_block TEXT PRIMARY KEY,
        pool_user TEXT NOT NULL REFERENCES pool_users ON DELETE CASCADE,
        server_secret TEXT NOT NULL,
        client_public TEXT NOT NULL,
        server_public TEXT NOT NULL,
        expires INTEGER NOT NULL))",
    // One row: when the backend first started on this database, in Unix seconds.
    R"(CREATE TABLE IF NOT EXISTS first_start (
        seconds INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS pool_codes (
        pool_user TEXT PRIMARY KEY REFERENCES pool_users ON DELETE CASCADE,
        code_hash TEXT NOT NULL,
        expires INTEGER NOT NULL,
        misses INTEGER NOT NULL DEFAULT 0))",
};

/// Columns that came after their table, for databases made before them.
struct LaterColumn {
    const char* Table;
    const char* Name;
    const char* Add;
};
constexpr LaterColumn LATER_COLUMNS[] = {
    {"pool_codes", "misses", "ALTER TABLE pool_codes ADD COLUMN misses INTEGER NOT NULL DEFAULT 0"},
};

void AddLaterColumns(Database& database)
{
    for (const LaterColumn& column : LATER_COLUMNS) {
        const QString found = database.FindValue("SELECT name FROM pragma_table_info(?) WHERE name = ?",
                                                 {QString::fromLatin1(column.Table), QString::fromLatin1(column.Name)});
        if (found.isNull())
            database.Run(column.Add);
    }
}

} // namespace

void CreateTables(Database& database, qint64 nowSeconds)
{
    Database::Transaction transaction(database);
    for (const char* table : TABLES)
        database.Run(table);
    AddLaterColumns(database);
    if (database.FindValue("SELECT seconds FROM first_start").isNull())
        database.Run("INSERT INTO first_start (seconds) VALUES (?)", {ToText(nowSeconds)});
    transaction.Commit();
}

qint64 FirstStartSeconds(Database& database)
{
    return database.FindValue("SELECT seconds FROM first_start").toLongLong();
}

} // namespace wrenfall::backend
