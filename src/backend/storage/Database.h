#pragma once

#include "engine/Error.h"

#include <QStringList>

#include <memory>
#include <vector>

struct sqlite3;

namespace wrenfall::backend {

class DatabaseError : public Error {
public:
    using Error::Error;
};

/// One SQLite connection. Statements are literals and every value is bound. Anything may throw `DatabaseError`.
class Database {
public:
    using Row = QStringList;
    using Values = std::initializer_list<QString>;

    /// Rolls back unless it was committed. A commit has reached the disk when it returns.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        ~Transaction();

        void Commit();

    private:
        Database& database;
    };

    /// Creates the file if need be, for its owner's eyes only.
    explicit Database(const QString& path);

    /// Moves a database that cannot be read or fails its integrity check aside as "<path>.damaged", with its journal,
    /// so that a fresh one takes its place. A full disk or a busy file is no damage. True when it was moved.
    static bool MoveAsideIfDamaged(const QString& path);

    /// Runs one statement with its "?" bound to `values`, and returns all its rows.
    std::vector<Row> Run(const char* sql, Values values = {});
    /// The first column of the first row; none without a row.
    QString FindValue(const char* sql, Values values = {});

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

} // namespace wrenfall::backend
