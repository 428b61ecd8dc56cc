#pragma once

#include <QtGlobal>

namespace wrenfall::backend {

class Database;

/// Adds the tables that the database lacks, and marks a new database's first start.
void CreateTables(Database& database, qint64 nowSeconds);
/// Unix seconds.
qint64 FirstStartSeconds(Database& database);

} // namespace wrenfall::backend
