#include "platform/tables/storage/mending.h"

#include "platform/tables/schema.h"
#include "platform/tables/storage/stored_table.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace nb::storage {

namespace {

/// One stored table as SQLite describes it.
struct Shape {
    QString name;
    /// The columns that hold fields, quoted, and their definitions, in order.
    QStringList fieldNames;
    QStringList fieldDefinitions;
    bool hasRecordColumn = false;
    /// Whether the first column is the record number, as the table's integer key.
    bool isKeyed = false;
};

std::vector<Shape> readShapes(Database& database) {
    Statement select(database, "SELECT m.name, p.cid, p.name, p.type, p.pk "
                               "FROM sqlite_schema AS m, pragma_table_info(m.name) AS p "
                               "WHERE m.type = 'table' ORDER BY m.name, p.cid");
    std::vector<Shape> shapes;
    bool hasOtherKey = false;
    while (select.next()) {
        const QString table = select.text(0);
        if (!isValidIdentifier(table))
            continue;
        if (shapes.empty() || shapes.back().name != table) {
            shapes.push_back({table});
            hasOtherKey = false;
        }
        Shape& shape = shapes.back();
        const QString column = select.text(2);
        const int key = select.integer(4);
        if (column == "#record") {
            shape.hasRecordColumn = true;
            shape.isKeyed = select.integer(1) == 0 && select.text(3) == "INTEGER" && key == 1;
        } else {
            hasOtherKey |= key != 0;
            shape.fieldNames << quoted(column);
            shape.fieldDefinitions << quoted(column) + ' ' + select.text(3);
        }
        shape.isKeyed &= !hasOtherKey;
    }
    return shapes;
}

std::optional<double> valueOf(Database& database, const QString& sql) {
    Statement select(database, sql);
    if (select.next() && select.isNumber(0))
        return select.number(0);
    return std::nullopt;
}

double largestRecordNumber(Database& database, const QString& table) {
    return valueOf(database, QString("SELECT max(%1) FROM %2").arg(recordColumn, quoted(table))).value_or(0);
}

/// Whether the records are numbered from 1 on, as far as the question allows. SQLite finds the
/// least and the greatest number in its index; only counting visits every row.
bool isNumberedFromOne(Database& database, const Shape& shape, double mostRecords, bool countsRecords) {
    const QString table = quoted(shape.name);
    const std::optional<double> first =
        valueOf(database, QString("SELECT min(%1) FROM %2").arg(recordColumn, table));
    if (!first)
        return true;
    const double last = largestRecordNumber(database, shape.name);
    if (*first < 1 || last > mostRecords)
        return false;
    return !countsRecords || valueOf(database, "SELECT count(*) FROM " + table) == last;
}

void runForTable(Database& database, const QString& sql, const Shape& shape) {
    Statement statement(database, sql);
    statement.bind(0, shape.name.toLower());
    statement.run();
}

/// Numbers the records 1 to n in the order of their old numbers, or of their rows when they had none.
void renumber(Database& database, const Shape& shape) {
    const QString table = quoted(shape.name);
    if (shape.isKeyed) {
        // A mark follows its record to the new number.
        runForTable(database,
                    QString("DELETE FROM %1 WHERE name = ? AND NOT EXISTS "
                            "(SELECT 1 FROM %2 WHERE %3 = %1.record)")
                        .arg(marksTable, table, recordColumn),
                    shape);
        runForTable(database,
                    QString("UPDATE %1 SET record = (SELECT count(*) FROM %2 WHERE %3 <= %1.record) "
                            "WHERE name = ?")
                        .arg(marksTable, table, recordColumn),
                    shape);
    } else {
        // Without a number of their own, the records cannot be told which mark was theirs.
        runForTable(database, QString("DELETE FROM %1 WHERE name = ?").arg(marksTable), shape);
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
}

/// Drops the marks that name no record: of a table that is gone, or a number that is not there.
void dropStrayMarks(Database& database, const std::vector<Shape>& shapes) {
    QHash<QString, const Shape*> byName;
    for (const Shape& shape : shapes)
        byName.insert(shape.name.toLower(), &shape);
    QHash<QString, double> lastRecords;
    bool hasNoName = false;
    QStringList strayNames;

    // Marks are few, so reading them all costs next to nothing.
    Statement select(database, QString("SELECT name, record, typeof(name) = 'text' AND typeof(record) = "
                                       "'integer' FROM %1")
                                   .arg(marksTable));
    while (select.next()) {
        const QString name = select.text(0);
        if (!select.integer(2)) {
            hasNoName |= !select.isText(0);
            strayNames << name;
            continue;
        }
        const Shape* shape = byName.value(name);
        if (shape && !lastRecords.contains(name))
            lastRecords.insert(name, largestRecordNumber(database, shape->name));
        const double record = select.number(1);
        if (!shape || record < 1 || record > lastRecords.value(name))
            strayNames << name;
    }
    if (hasNoName)
        database.run(QString("DELETE FROM %1 WHERE typeof(name) <> 'text'").arg(marksTable));
    strayNames.removeDuplicates();
    for (const QString& name : strayNames) {
        Statement drop(database, QString("DELETE FROM %1 WHERE name = ? AND (typeof(record) <> 'integer' "
                                         "OR record < 1 OR record > ?)")
                                     .arg(marksTable));
        drop.bind(0, name);
        drop.bind(1, lastRecords.value(name, 0.0));
        drop.run();
    }
}

double largestPossibleCount(Database& database) {
    // Every row takes at least a byte of the file.
    const double bytes = valueOf(database, "SELECT page_count * page_size FROM pragma_page_count, "
                                           "pragma_page_size")
                             .value_or(0);
    return std::min(bytes, double(std::numeric_limits<int>::max()));
}

} // namespace

void mendTables(Database& database, bool countsRecords) {
    const std::vector<Shape> shapes = readShapes(database);
    const double mostRecords = largestPossibleCount(database);
    database.run("BEGIN");
    try {
        for (const Shape& shape : shapes) {
            if (shape.fieldNames.isEmpty())
                continue;
            if (!shape.isKeyed || !isNumberedFromOne(database, shape, mostRecords, countsRecords))
                renumber(database, shape);
        }
        dropStrayMarks(database, shapes);
        database.run("COMMIT");
    } catch (...) {
        database.abandonTransaction();
        throw;
    }
}

} // namespace nb::storage
