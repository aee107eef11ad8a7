#pragma once

#include "platform/tables/storage/database.h"

namespace nb::storage {

/// Brings a database that SQLite finds sound back to what the store relies on: every table keeps
/// its records under the numbers 1 to n in its first column, and every delete mark names one of
/// them. Records are renumbered in their order and stray marks are dropped, so no value is lost.
/// Counting the records of each table finds gaps too; it reads every table, so it is left to the
/// starts that check the whole file anyway. An `Error` when the file cannot be mended.
void mendTables(Database& database, bool countsRecords);

} // namespace nb::storage
