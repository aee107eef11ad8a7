#pragma once

#include "platform/tables/storage/database.h"
#include "platform/tables/storage/stored_table.h"

namespace nb::storage {

/// Brings a database that SQLite finds sound back to what the store relies on: each table keeps an
/// integer key in its first column, and every delete mark names a record and every hole a table. A
/// table without is numbered afresh in the order of its rows and stray marks and holes are dropped,
/// so no value is lost. It reads the schema, the marks and the holes, which are few. An `Error` when
/// the file cannot be mended.
void mendTables(Database& database);

/// Numbers a table's records afresh, in their order, unless their keys run from 1 with no gap but
/// its holes; where its rows are. Only a table of a modest size is counted, to find a gap: that
/// visits every row.
Numbering mendNumbering(Database& database, const QString& table);

} // namespace nb::storage
