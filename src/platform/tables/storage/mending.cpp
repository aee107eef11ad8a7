#include "platform/tables/storage/mending.h"

#include "platform/core/error.h"
#include "platform/tables/schema.h"
#include "platform/tables/storage/stored_table.h"

#include <QHash>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace nb::storage {

namespace {

/// One stored table as SQLite describes it.
struct Shape {
    /// The columns that hold fields, quoted, and their definitions, in order.
    QStringList fieldNames;
    QStringList fieldDefinitions;
    bool hasRecordColumn = false;
    /// Whether the first column is the record number, as the table's integer key.
    bool isKeyed = false;
};

Shape readShape(Database& database, const QString& table) {
    Statement select(database, "SELECT cid, name, type, pk FROM pragma_table_info(?) ORDER BY cid");
    select.bind(0, table);
    Shape shape;
    bool hasOtherKey = false;
    while (select.next()) {
        const QString column = select.text(1);
        const int key = select.integer(3);
        if (column == "#record") {
            shape.hasRecordColumn = true;
            shape.isKeyed = select.integer(0) == 0 && select.text(2) == "INTEGER" && key == 1;
        } else {
            hasOtherKey |= key != 0;
            shape.fieldNames << quoted(column);
            shape.fieldDefinitions << quoted(column) + ' ' + select.text(2);
        }
    }
    shape.isKeyed &= !hasOtherKey;
    return shape;
}

/// The tables, and whether each begins as the store makes them, with the record number as its key.
/// Comparing the text that made it is far quicker than asking SQLite for each table's columns.
std::vector<std::pair<QString, bool>> readTables(Database& database) {
    Statement select(database, "SELECT name, substr(sql, 1, length(start)) = start FROM "
                               "(SELECT name, sql, 'CREATE TABLE \"' || name || "
                               "'\" (\"#record\" INTEGER PRIMARY KEY, ' AS start "
                               "FROM sqlite_schema WHERE type = 'table')");
    std::vector<std::pair<QString, bool>> tables;
    while (select.next()) {
        if (const QString name = select.text(0); isValidIdentifier(name))
            tables.emplace_back(name, select.integer(1) != 0);
    }
    return tables;
}

/// Up to this many records, a table's first reading counts them, which finds gaps between numbers.
constexpr double largestTableCounted = 100'000;

std::optional<double> valueOf(Database& database, const QString& sql) {
    Statement select(database, sql);
    if (select.next() && select.isNumber(0))
        return select.number(0);
    return std::nullopt;
}

double largestPossibleCount(Database& database) {
    // Every row takes at least a byte of the file.
    const double bytes =
        valueOf(database, "SELECT page_count * page_size FROM pragma_page_count, pragma_page_size")
            .value_or(0);
    return std::min(bytes, double(std::numeric_limits<int>::max()));
}

int holeCount(Database& database, const QString& table) {
    Statement select(database, QString("SELECT count(*) FROM %1 WHERE name = ?").arg(holesTable));
    select.bind(0, table.toLower());
    return select.next() ? select.integer(0) : 0;
}

/// The least and the greatest key, which SQLite finds in its index.
std::pair<double, double> keyRange(Database& database, const QString& table) {
    const auto key = [&](const char* aggregate) {
        return valueOf(database,
                       QString("SELECT %1(%2) FROM %3").arg(aggregate, recordColumn, quoted(table)));
    };
    const std::optional<double> first = key("min");
    return first ? std::pair(*first, key("max").value_or(0)) : std::pair(1.0, 0.0);
}

/// The numbers that a mark may name: those of the records, or of the keys while there are no holes,
/// which is how a table to be numbered afresh reads its marks.
std::pair<double, double> markRange(Database& database, const QString& table) {
    const int holes = holeCount(database, table);
    const auto [first, last] = keyRange(database, table);
    return holes == 0 ? std::pair(first, last) : std::pair(1.0, last - holes);
}

/// Numbers the records 1 to n in the order of their old numbers, or of their rows when they had none.
void renumber(Database& database, const QString& name, const Shape& shape) {
    const QString table = quoted(name);
    // A mark follows its record to the new number. Beside holes it names the record by its place in
    // the order of keys, which stays; else by its key, as in a file from elsewhere. Without a number
    // of their own, the records cannot be told which mark was theirs.
    std::set<int> marks;
    if (shape.isKeyed) {
        const QString sql =
            holeCount(database, name) > 0
                ? QString("SELECT record FROM %1 WHERE name = ? AND record BETWEEN 1 AND "
                          "(SELECT count(*) FROM %2)")
                      .arg(marksTable, table)
                : QString("SELECT (SELECT count(*) FROM %2 WHERE %3 <= m.record) FROM %1 AS m "
                          "WHERE m.name = ? AND EXISTS (SELECT 1 FROM %2 WHERE %3 = m.record)")
                      .arg(marksTable, table, recordColumn);
        Statement select(database, sql);
        select.bind(0, name.toLower());
        while (select.next())
            marks.insert(select.integer(0));
    }
    const QString mended = quoted("#mended");
    database.run("DROP TABLE IF EXISTS " + mended);
    database.run(QString("CREATE TABLE %1 (%2 INTEGER PRIMARY KEY, %3)")
                     .arg(mended, recordColumn, shape.fieldDefinitions.join(", ")));
    database.run(
        QString("INSERT INTO %1 SELECT row_number() OVER (ORDER BY %2), %3 FROM %4")
            .arg(mended, shape.hasRecordColumn ? recordColumn : "rowid", shape.fieldNames.join(", "), table));
    database.run("DROP TABLE " + table);
    database.run(QString("ALTER TABLE %1 RENAME TO %2").arg(mended, table));
    StoredTable(database, name).writeMarks(marks);
    Statement clear(database, QString("DELETE FROM %1 WHERE name = ?").arg(holesTable));
    clear.bind(0, name.toLower());
    clear.run();
}

/// Drops the marks that name no record: of a table that is gone, or a number that is not there.
void dropStrayMarks(Database& database, const QStringList& tables) {
    QHash<QString, std::pair<double, double>> ranges;
    for (const QString& table : tables)
        ranges.insert(table.toLower(), {});
    bool hasNoName = false;
    QStringList strayNames;
    // Marks are few, so reading them all costs next to nothing.
    Statement select(database, QString("SELECT name, record, typeof(name) = 'text' AND typeof(record) = "
                                       "'integer' FROM %1")
                                   .arg(marksTable));
    while (select.next()) {
        const QString name = select.text(0);
        const auto found = ranges.find(name);
        if (found != ranges.end() && *found == std::pair<double, double>{})
            *found = markRange(database, name);
        const double record = select.number(1);
        if (!select.integer(2) || found == ranges.end() || record < found->first || record > found->second) {
            hasNoName |= !select.isText(0);
            strayNames << name;
        }
    }
    if (hasNoName)
        database.run(QString("DELETE FROM %1 WHERE typeof(name) <> 'text'").arg(marksTable));
    strayNames.removeDuplicates();
    for (const QString& name : strayNames) {
        const auto [first, last] = ranges.value(name, {1.0, 0.0});
        Statement drop(database, QString("DELETE FROM %1 WHERE name = ? AND (typeof(record) <> 'integer' "
                                         "OR record < ? OR record > ?)")
                                     .arg(marksTable));
        drop.bind(0, name);
        drop.bind(1, first);
        drop.bind(2, last);
        drop.run();
    }
}

/// Drops the holes of tables that are gone; those of a table that is there are checked at its first reading.
void dropStrayHoles(Database& database, const QStringList& tables) {
    bool hasNoName = false;
    QStringList strayNames;
    Statement select(database, QString("SELECT DISTINCT name FROM %1").arg(holesTable));
    while (select.next()) {
        const QString name = select.text(0);
        hasNoName |= !select.isText(0);
        if (select.isText(0) && !tables.contains(name, Qt::CaseInsensitive))
            strayNames << name;
    }
    if (hasNoName)
        database.run(QString("DELETE FROM %1 WHERE typeof(name) <> 'text'").arg(holesTable));
    for (const QString& name : strayNames) {
        Statement drop(database, QString("DELETE FROM %1 WHERE name = ?").arg(holesTable));
        drop.bind(0, name);
        drop.run();
    }
}

/// A table's holes in order, when each is a key between the table's keys where no row is.
std::optional<std::vector<int>> readHoles(Database& database, const QString& table,
                                          std::pair<double, double> keys) {
    Statement select(database, QString("SELECT hole, typeof(hole) = 'integer', EXISTS (SELECT 1 FROM %2 "
                                       "WHERE %3 = hole) FROM %1 WHERE name = ? ORDER BY hole")
                                   .arg(holesTable, quoted(table), recordColumn));
    select.bind(0, table.toLower());
    std::vector<int> holes;
    while (select.next()) {
        const double hole = select.number(0);
        if (!select.integer(1) || select.integer(2) || hole < 1 || hole >= keys.second)
            return std::nullopt;
        holes.push_back(static_cast<int>(hole));
    }
    // Every key below the first row's is a hole.
    if (std::ranges::lower_bound(holes, keys.first) - holes.begin() != keys.first - 1)
        return std::nullopt;
    return holes;
}

/// Runs `work` all or nothing, inside a transaction or without one.
void inSavepoint(Database& database, const std::function<void()>& work) {
    database.run("SAVEPOINT mending");
    try {
        work();
    } catch (...) {
        try {
            database.run("ROLLBACK TO mending; RELEASE mending");
        } catch (const Error&) {
            // SQLite has taken back the whole transaction already.
        }
        throw;
    }
    database.run("RELEASE mending");
}

} // namespace

void mendTables(Database& database) {
    QStringList tables;
    QStringList unkeyed;
    for (const auto& [name, looksKeyed] : readTables(database)) {
        if (looksKeyed || readShape(database, name).isKeyed)
            tables << name;
        else
            unkeyed << name;
    }
    inSavepoint(database, [&] {
        for (const QString& name : unkeyed) {
            if (const Shape shape = readShape(database, name); !shape.fieldNames.isEmpty()) {
                renumber(database, name, shape);
                tables << name;
            }
        }
        dropStrayMarks(database, tables);
        dropStrayHoles(database, tables);
    });
}

Numbering mendNumbering(Database& database, const QString& table) {
    const std::pair<double, double> keys = keyRange(database, table);
    const auto count = [&] { return valueOf(database, "SELECT count(*) FROM " + quoted(table)).value_or(0); };
    if (std::optional<std::vector<int>> holes = readHoles(database, table, keys)) {
        // Distinct whole keys from 1 that are as many as the greatest, less the holes, leave no gap.
        const double last = keys.second;
        const bool isWhole = last <= largestTableCounted ? count() == last - double(holes->size())
                                                         : last <= largestPossibleCount(database);
        if (keys.first >= 1 && isWhole)
            return {static_cast<int>(last), std::move(*holes)};
    }
    inSavepoint(database, [&] { renumber(database, table, readShape(database, table)); });
    return {static_cast<int>(count()), {}};
}

} // namespace nb::storage
