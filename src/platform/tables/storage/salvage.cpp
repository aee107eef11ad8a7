#include "platform/tables/storage/salvage.h"

#include "platform/core/error.h"
#include "platform/tables/schema.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace nb::storage {
namespace {

/// Rows copied at a time, while they read.
constexpr int batchRows = 4096;

struct Entry {
    QString type;
    QString name;
    QString sql;
};

bool attempt(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const Error&) {
        return false;
    }
}

/// What of the schema reads, entry by entry.
std::vector<Entry> readSchema(Database& into) {
    std::vector<Entry> entries;
    attempt([&] {
        Statement select(into, "SELECT type, name, sql FROM damaged.sqlite_schema "
                               "WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite^_%' ESCAPE '^'");
        while (select.next())
            entries.push_back({select.text(0), select.text(1), select.text(2)});
    });
    return entries;
}

double greatestKey(Database& into, const QString& table, const QString& schema) {
    double greatest = std::numeric_limits<double>::quiet_NaN();
    attempt([&] {
        Statement select(into, "SELECT max(rowid) FROM " + schema + '.' + quoted(table));
        if (select.next() && select.isNumber(0))
            greatest = select.number(0);
    });
    return greatest;
}

/// Copies the rows of a table that has row keys, in the order of their keys; false when some could not
/// be read. Past a key that cannot be read, the next ones are tried at growing distances, so that a
/// damaged page costs its own rows and a few reads.
bool copyKeyedRows(Database& into, const QString& table, qint64& rows) {
    const double last = greatestKey(into, table, "damaged");
    Statement insert(into, "INSERT INTO main." + quoted(table) + " SELECT * FROM damaged." + quoted(table) +
                               " WHERE rowid >= ? ORDER BY rowid LIMIT ?");
    double next = -std::numeric_limits<double>::max();
    double skip = 1;
    int batch = batchRows;
    bool isWhole = true;
    while (!(next > last)) {
        insert.bind(0, next);
        insert.bind(1, batch);
        const double before = greatestKey(into, table, "main");
        if (attempt([&] { insert.run(); })) {
            const double after = greatestKey(into, table, "main");
            if (std::isnan(after) || after == before)
                break;
            rows += into.changes();
            next = after + 1;
            skip = 1;
            batch = std::min(batch * 2, batchRows);
        } else if (batch > 1) {
            // A copy that fails takes back its rows; fewer at a time reach those before the unreadable one.
            batch /= 8;
        } else {
            isWhole = false;
            if (std::isnan(last))
                break;
            next = std::max(next, 1.0) + skip;
            skip *= 2;
        }
    }
    return isWhole;
}

bool copyAllRows(Database& into, const QString& table, qint64& rows) {
    return attempt([&] {
        into.run("INSERT OR IGNORE INTO main." + quoted(table) + " SELECT * FROM damaged." + quoted(table));
        rows += into.changes();
    });
}

} // namespace

Salvage salvageRows(const QString& damaged, Database& into) {
    Salvage salvage;
    Statement attach(into, "ATTACH ? AS damaged");
    attach.bind(0, damaged);
    if (!attempt([&] { attach.run(); }))
        return salvage;
    // Each copy commits on its own, and a copy that fails takes back only itself.
    into.run("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");

    const std::vector<Entry> entries = readSchema(into);
    for (const Entry& entry : entries) {
        if (entry.type != "table" || !attempt([&] { into.run(entry.sql); }))
            continue;
        // The store's own tables are counted; its lists of marks and holes come along.
        const bool isStoreTable = isValidIdentifier(entry.name);
        qint64 rows = 0;
        const bool isWhole = entry.sql.contains("WITHOUT ROWID", Qt::CaseInsensitive)
                                 ? copyAllRows(into, entry.name, rows)
                                 : copyKeyedRows(into, entry.name, rows);
        if (!isStoreTable)
            continue;
        ++salvage.tables;
        salvage.rows += rows;
        if (!isWhole)
            salvage.incomplete << entry.name;
    }
    for (const Entry& entry : entries) {
        if (entry.type == "index")
            attempt([&] { into.run(entry.sql); });
    }
    attempt([&] { into.run("DETACH damaged"); });
    return salvage;
}

} // namespace nb::storage
