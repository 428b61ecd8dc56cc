#pragma once

namespace wrenfall::backend {

class Database;

/// Adds the tables that the database lacks.
void CreateTables(Database& database);

} // namespace wrenfall::backend
