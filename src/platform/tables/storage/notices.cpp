/*
 * Keeps messages as rows in the database itself, in a table made when the first one is kept.
 * Reading and dropping look for that table in the schema first, so a file without it gives an
 * empty list and is not written to.
 */
#include "platform/tables/storage/notices.h"

namespace nb::storage {
namespace {

constexpr auto noticesTable = "\"#notices\"";

bool hasNotices(Database& database) {
    Statement select(database, "SELECT 1 FROM sqlite_schema WHERE name = '#notices'");
    return select.next();
}

} // namespace

void keepNotice(Database& database, const QString& message) {
    database.run(
        QString("CREATE TABLE IF NOT EXISTS %1 (message TEXT PRIMARY KEY) WITHOUT ROWID").arg(noticesTable));
    // The message is the primary key, so keeping it twice stores one row, and one drop removes it.
    Statement insert(database, QString("INSERT OR IGNORE INTO %1 VALUES (?)").arg(noticesTable));
    insert.bind(0, message);
    insert.run();
}

QStringList pendingNotices(Database& database) {
    QStringList messages;
    if (!hasNotices(database))
        return messages;
    Statement select(database, QString("SELECT message FROM %1").arg(noticesTable));
    while (select.next())
        messages << select.text(0);
    return messages;
}

void dropNotice(Database& database, const QString& message) {
    if (!hasNotices(database))
        return;
    Statement remove(database, QString("DELETE FROM %1 WHERE message = ?").arg(noticesTable));
    remove.bind(0, message);
    remove.run();
}

} // namespace nb::storage
