#pragma once

#include "platform/tables/storage/database.h"

namespace nb::storage {

/// Brings a database that SQLite finds sound back to what the store relies on: each table keeps its
/// record number as its key in its first column, and every delete mark names a record. A table
/// without is numbered afresh in the order of its rows and stray marks are dropped, so no value is
/// lost. It reads the schema and the marks, which are few. An `Error` when the file cannot be mended.
void mendTables(Database& database);

/// Numbers a table's records afresh, in their order, unless they run from 1 without a gap; the number
/// of records. Only a table of a modest size is counted, to find a gap: that visits every row.
int mendNumbering(Database& database, const QString& table);

} // namespace nb::storage
