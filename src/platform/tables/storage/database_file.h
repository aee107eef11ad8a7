#pragma once

#include "platform/tables/storage/database.h"

#include <QString>

#include <memory>

namespace nb::storage {

/// A database that is ready for use.
struct OpenedDatabase {
    std::unique_ptr<Database> database;
    /// Where the damaged file that had its name went; empty if there was none.
    QString setAsidePath;
};

/// Opens or makes the database of that path. A damaged one is moved to a new name, untouched.
OpenedDatabase openDatabaseFile(const QString& path);

} // namespace nb::storage
