#pragma once

#include "platform/tables/storage/database.h"

#include <QStringList>

namespace nb::storage {

/// Messages for the user that a database keeps until they have been shown, so that a start stopped
/// before it could tell them tells them at the next.
void keepNotice(Database& database, const QString& message);
QStringList pendingNotices(Database& database);
void dropNotice(Database& database, const QString& message);

} // namespace nb::storage
