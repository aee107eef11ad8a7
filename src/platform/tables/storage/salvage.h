#pragma once

#include "platform/tables/storage/database.h"

#include <QStringList>

namespace nb::storage {

/// What could still be read of a damaged database.
struct Salvage {
    /// The tables of the store that were found, and the rows read from them.
    int tables = 0;
    qint64 rows = 0;
    /// The tables of which some rows could not be read.
    QStringList incomplete;
};

/// Copies into `into`, a new and empty database, every table that the database at `damaged` still
/// names, and of each every row that can still be read: where a page cannot be read, the rows after
/// it are looked for further on. `damaged` must be a copy that may be changed, for SQLite may write
/// to a file that it reads.
Salvage salvageRows(const QString& damaged, Database& into);

} // namespace nb::storage
