/*
 * Stores each table as an SQLite table whose first column is the record number, and keeps delete
 * marks, holes and a stamp beside it in shared tables keyed by the lower-case table name.
 * `prepareCatalogue` has to run first, for the other methods read and write those shared tables.
 * Reading goes from the columns to the fields and then to cells addressed by number and position,
 * so the order of the columns matters throughout. Triggers take the stamp away at the first change
 * of a row. `Writer` gathers records added at the end and needs `finish` after the last one. No
 * statement here begins a transaction.
 */
#include "platform/tables/storage/stored_table.h"

#include "platform/tables/storage/mending.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace nb::storage {

namespace {

struct ColumnType {
    FieldKind kind;
    const char* name;
};

/// SQLite takes a column's storage class from the last word; the first tells us the field's kind.
constexpr std::array columnTypes{
    ColumnType{FieldKind::Text, "TEXT"},      ColumnType{FieldKind::Memo, "MEMO TEXT"},
    ColumnType{FieldKind::Number, "REAL"},    ColumnType{FieldKind::Flag, "FLAG INT"},
    ColumnType{FieldKind::Date, "DATE TEXT"}, ColumnType{FieldKind::DateTime, "DATETIME TEXT"},
};

// The text written here is what `fieldOfColumn` parses back, so the two must change together: a
// number with 2 decimals becomes `REAL(2)`, a text of width 20 `TEXT(20)`. Zero decimals are
// written out, a width of zero is not.
QString columnDefinition(const FieldInfo& field) {
    const auto* type = std::ranges::find(columnTypes, field.kind, &ColumnType::kind);
    QString definition = quoted(field.name) + ' ' + type->name;
    if (field.kind == FieldKind::Number && field.decimals >= 0)
        definition += QString("(%1)").arg(field.decimals);
    else if (field.kind == FieldKind::Text && field.width > 0)
        definition += QString("(%1)").arg(field.width);
    return definition;
}

// `REAL(2)` loses its closing bracket and splits into `REAL` and `2`, which gives a number with 2
// decimals. The match is exact, case included; a type that is not in the list leaves the kind at
// its default, and a size that is no plain integer reads as 0.
FieldInfo fieldOfColumn(const QString& name, const QString& definition) {
    FieldInfo field{name};
    const QStringList parts = QString(definition).remove(')').split('(');
    for (const ColumnType& type : columnTypes) {
        if (parts.first() == QLatin1String(type.name))
            field.kind = type.kind;
    }
    if (parts.size() > 1)
        (field.kind == FieldKind::Number ? field.decimals : field.width) = parts.last().toInt();
    return field;
}

// SQLite lets a cell hold another storage class than its column declares, so the cell itself is
// asked. NULL, a text in a number column or a number in a text column all read as an empty value.
Value readCell(const Statement& row, int column, FieldKind kind) {
    const bool isNumeric = kind == FieldKind::Number || kind == FieldKind::Flag;
    if (isNumeric ? !row.isNumber(column) : !row.isText(column))
        return {};
    switch (kind) {
    case FieldKind::Number:
        // No table holds an infinity, and no calculation could take one, so it reads as unknown.
        if (const double number = row.number(column); std::isfinite(number))
            return number;
        return {};
    case FieldKind::Flag: return row.integer(column) != 0;
    case FieldKind::Date: return QDate::fromString(row.text(column), Qt::ISODate);
    case FieldKind::DateTime: return QDateTime::fromString(row.text(column), Qt::ISODateWithMs);
    case FieldKind::Text:
    case FieldKind::Memo: break;
    }
    return row.text(column);
}

// Writes the forms that `readCell` expects: flags as 1 or 0, dates and times as ISO text, the
// latter with milliseconds. Null is tested first because it is stored as NULL whatever the kind.
void bindCell(Statement& statement, int parameter, FieldKind kind, const Value& cell) {
    if (cell.isNull())
        statement.bindNull(parameter);
    else if (kind == FieldKind::Number)
        statement.bind(parameter, cell.number());
    else if (kind == FieldKind::Flag)
        statement.bind(parameter, cell.flag() ? 1 : 0);
    else if (kind == FieldKind::Date)
        statement.bind(parameter, cell.date().toString(Qt::ISODate));
    else if (kind == FieldKind::DateTime)
        statement.bind(parameter, cell.dateTime().toString(Qt::ISODateWithMs));
    else
        statement.bind(parameter, cell.text());
}

/// SQLite takes at least this many parameters in one statement.
constexpr int mostParameters = 999;
/// Beyond this many records to a statement, adding them gets no faster.
constexpr int mostRecordsAdded = 32;

/// The fields' names, quoted, in order.
QString fieldList(const std::vector<FieldInfo>& fields) {
    QStringList names;
    for (const FieldInfo& field : fields)
        names << quoted(field.name);
    return names.join(", ");
}

} // namespace

// Can run at each opening, since it makes only what is absent. The primary keys begin with the
// name, so the entries of one table lie together and none can be listed twice.
void prepareCatalogue(Database& database) {
    database.run(QString("CREATE TABLE IF NOT EXISTS %1 "
                         "(name TEXT, record INT, PRIMARY KEY (name, record)) WITHOUT ROWID")
                     .arg(marksTable));
    database.run(QString("CREATE TABLE IF NOT EXISTS %1 "
                         "(name TEXT, hole INT, PRIMARY KEY (name, hole)) WITHOUT ROWID")
                     .arg(holesTable));
    // The triggers that take a stamp away name this table, so it stays as long as the file.
    database.run(QString("CREATE TABLE IF NOT EXISTS %1 (name TEXT PRIMARY KEY, stamp TEXT) WITHOUT ROWID")
                     .arg(stampsTable));
}

QStringList storedTableNames(Database& database) {
    QStringList names;
    Statement select(database, "SELECT name FROM sqlite_schema WHERE type = 'table'");
    while (select.next()) {
        // The same test by which `salvageRows` tells the store's tables from its lists of marks
        // and holes.
        if (const QString name = select.text(0); isValidIdentifier(name))
            names << name;
    }
    return names;
}

StoredTable::StoredTable(Database& database, QString name) : database_(&database), name_(std::move(name)) {}

std::vector<FieldInfo> StoredTable::readFields() const {
    // The key column is left out, so field 0 is column 1 of the table. `readRecords` and `Writer`
    // count on this order.
    Statement select(*database_, "SELECT name, type FROM pragma_table_info(?) WHERE NOT pk");
    select.bind(0, name_);
    std::vector<FieldInfo> fields;
    while (select.next())
        fields.push_back(fieldOfColumn(select.text(0), select.text(1)));
    return fields;
}

Numbering StoredTable::readNumbering() const {
    // A file from elsewhere may number its records otherwise; the first reading numbers them afresh.
    return mendNumbering(*database_, name_);
}

int StoredTable::readGreatestNumber() const {
    Statement select(*database_, QString("SELECT max(%1) FROM %2").arg(recordColumn, quoted(name_)));
    // Over an empty table `max` still answers with one row, holding NULL; that gives 0, and the
    // first record becomes 1.
    select.next();
    return select.isNumber(0) ? select.integer(0) : 0;
}

std::set<int> StoredTable::readMarks() const {
    Statement select(*database_, QString("SELECT record FROM %1 WHERE name = ?").arg(marksTable));
    // SQLite compares table names without regard to case, but these entries are compared as plain
    // text, so the name is put in lower case wherever one is written or sought.
    select.bind(0, name_.toLower());
    std::set<int> marks;
    while (select.next())
        marks.insert(select.integer(0));
    return marks;
}

std::optional<QString> StoredTable::readStamp() const {
    // Without the whole set of triggers a change could have left the stamp in place, so a stamp
    // found then is not answered.
    if (!hasStampTriggers())
        return std::nullopt;
    Statement select(*database_, QString("SELECT stamp FROM %1 WHERE name = ?").arg(stampsTable));
    select.bind(0, name_.toLower());
    return select.next() ? std::optional(select.text(0)) : std::nullopt;
}

// Fills `cells` record by record: with 3 fields, 60 cells and `first` 11 it asks for the keys 11
// to 30, and field 2 of record 12 lands in cell (12 - 11) * 3 + 2 = 5. A number without a row,
// such as a hole, leaves its cells as the caller passed them.
void StoredTable::readRecords(const std::vector<FieldInfo>& fields, int first, std::span<Value> cells) const {
    const int width = static_cast<int>(fields.size());
    Statement select(*database_,
                     QString("SELECT * FROM %1 WHERE %2 >= ? AND %2 < ?").arg(quoted(name_), recordColumn));
    const int end = first + static_cast<int>(cells.size()) / width;
    select.bind(0, first);
    select.bind(1, end);
    while (select.next()) {
        // Only a damaged file answers with a number that was not asked for.
        const int key = std::clamp(select.integer(0), first, end - 1);
        for (int index = 0; index < width; ++index)
            cells[(key - first) * width + index] = readCell(select, index + 1, fields[index].kind);
    }
}

// Dropping first also clears marks, holes and stamp left under this name, which would otherwise
// apply to the new records. `INTEGER PRIMARY KEY` makes the record number SQLite's own row key, so
// rows inserted without one are numbered on from the greatest.
void StoredTable::create(const std::vector<FieldInfo>& fields) const {
    drop();
    QStringList columns{QString("%1 INTEGER PRIMARY KEY").arg(recordColumn)};
    for (const FieldInfo& field : fields)
        columns << columnDefinition(field);
    database_->run(QString("CREATE TABLE %1 (%2)").arg(quoted(name_), columns.join(", ")));
}

void StoredTable::drop() const {
    database_->run("DROP TABLE IF EXISTS " + quoted(name_));
    dropStamp();
    writeMarks({});
    truncateHoles(0);
}

// Keeps the records up to `lastKey`. Holes above it go too, because those numbers will be given to
// new records; marks are not touched.
void StoredTable::truncate(int lastKey) const {
    // Without a condition SQLite frees the pages instead of visiting each row, unless a trigger
    // wants to hear of each.
    if (lastKey == 0)
        dropStamp();
    const QString condition =
        lastKey == 0 ? QString() : QString(" WHERE %1 > %2").arg(recordColumn).arg(lastKey);
    database_->run("DELETE FROM " + quoted(name_) + condition);
    truncateHoles(lastKey);
}

// The other rows keep their keys: removing 3 from 1 to 5 leaves 1, 2, 4, 5 and a hole at 3, which
// tells `mendNumbering` that the gap belongs there. A key that is already a hole is ignored.
void StoredTable::removeRows(std::span<const int> keys) const {
    Statement remove(*database_, QString("DELETE FROM %1 WHERE %2 = ?").arg(quoted(name_), recordColumn));
    Statement insert(*database_, QString("INSERT OR IGNORE INTO %1 VALUES (?, ?)").arg(holesTable));
    insert.bind(0, name_.toLower());
    for (const int key : keys) {
        remove.bind(0, key);
        remove.run();
        insert.bind(1, key);
        insert.run();
    }
}

// Replaces the whole set of marks; an empty one just clears it.
void StoredTable::writeMarks(const std::set<int>& marks) const {
    Statement clear(*database_, QString("DELETE FROM %1 WHERE name = ?").arg(marksTable));
    clear.bind(0, name_.toLower());
    clear.run();
    if (marks.empty())
        return;

    Statement insert(*database_, QString("INSERT INTO %1 VALUES (?, ?)").arg(marksTable));
    insert.bind(0, name_.toLower());
    for (const int number : marks) {
        insert.bind(1, number);
        insert.run();
    }
}

// The keys are copied with the rows, so the same marks and holes fit the copy. The stamp does not
// come along.
void StoredTable::copyTo(const QString& name) const {
    const StoredTable target(*database_, name);
    target.create(readFields());
    database_->run(QString("INSERT INTO %1 SELECT * FROM %2").arg(quoted(name), quoted(name_)));
    target.writeMarks(readMarks());
    copyHolesTo(name);
}

void StoredTable::renameTo(const QString& name) const {
    const StoredTable target(*database_, name);
    // Clears the new name completely, so that the marks and holes inserted next meet no entries of
    // an earlier table.
    target.drop();
    target.writeMarks(readMarks());
    writeMarks({});
    copyHolesTo(name);
    truncateHoles(0);
    // The triggers would follow the table to its new name while still deleting the stamp of the
    // old one, so they go before the renaming.
    dropStamp();
    database_->run(QString("ALTER TABLE %1 RENAME TO %2").arg(quoted(name_), quoted(name)));
}

namespace {

/// The triggers that take a table's stamp away: one for each event of `stampEvents`.
QString stampTrigger(const QString& name, const char* event) {
    return QString("#stamp %1 %2").arg(QString(event).toLower(), name.toLower());
}

/// A removal moves the rows behind it to other numbers, so it takes the stamp away too.
constexpr std::array stampEvents{"INSERT", "UPDATE", "DELETE"};

} // namespace

// Belongs after the last change to the rows, since any later insert, update or delete takes the
// stamp away again.
void StoredTable::writeStamp(const QString& stamp) const {
    if (!hasStampTriggers()) {
        // A trigger's body takes no bound parameters, so the name is written into it as a literal,
        // with its quotes doubled.
        QString literal = name_.toLower();
        literal.replace('\'', "''");
        for (const char* event : stampEvents) {
            const QString trigger = quoted(stampTrigger(name_, event));
            // An incomplete set may have left some of the triggers behind, and creating one that
            // exists would fail.
            database_->run("DROP TRIGGER IF EXISTS " + trigger);
            database_->run(
                QString("CREATE TRIGGER %1 AFTER %2 ON %3 BEGIN DELETE FROM %4 WHERE name = '%5'; END")
                    .arg(trigger, event, quoted(name_), stampsTable, literal));
        }
    }
    Statement insert(*database_, QString("INSERT OR REPLACE INTO %1 VALUES (?, ?)").arg(stampsTable));
    insert.bind(0, name_.toLower());
    insert.bind(1, stamp);
    insert.run();
}

// The query has one placeholder for each of `stampEvents`, after the one for the table; another
// event needs another placeholder.
bool StoredTable::hasStampTriggers() const {
    // A table made anew, by this program or another, comes without them.
    Statement select(*database_, "SELECT count(*) FROM sqlite_schema WHERE type = 'trigger' AND "
                                 "lower(tbl_name) = ? AND name IN (?, ?, ?)");
    select.bind(0, name_.toLower());
    for (int event = 0; event < std::ssize(stampEvents); ++event)
        select.bind(event + 1, stampTrigger(name_, stampEvents[event]));
    return select.next() && select.integer(0) == std::ssize(stampEvents);
}

// Removes the triggers as well as the stamp, which lets `truncate` empty the table without
// visiting its rows.
void StoredTable::dropStamp() const {
    for (const char* event : stampEvents)
        database_->run("DROP TRIGGER IF EXISTS " + quoted(stampTrigger(name_, event)));
    Statement clear(*database_, QString("DELETE FROM %1 WHERE name = ?").arg(stampsTable));
    clear.bind(0, name_.toLower());
    clear.run();
}

void StoredTable::truncateHoles(int lastKey) const {
    Statement clear(*database_, QString("DELETE FROM %1 WHERE name = ? AND hole > ?").arg(holesTable));
    clear.bind(0, name_.toLower());
    clear.bind(1, lastKey);
    clear.run();
}

void StoredTable::copyHolesTo(const QString& name) const {
    Statement copy(*database_,
                   QString("INSERT INTO %1 SELECT ?, hole FROM %1 WHERE name = ?").arg(holesTable));
    copy.bind(0, name.toLower());
    copy.bind(1, name_.toLower());
    copy.run();
}

// With 10 fields 999 / 10 = 99 is cut to 32 records a statement, with 50 fields it is 19, and with
// more than 999 the lower bound keeps it at 1.
StoredTable::Writer::Writer(const StoredTable& table, const std::vector<FieldInfo>& fields)
    : table_(table),
      fields_(fields),
      recordsPerStatement_(
          std::clamp(mostParameters / std::max<int>(1, std::ssize(fields)), 1, mostRecordsAdded)) {}

// A fresh statement's parameters are all null.
StoredTable::Writer::Bound::Bound(Database& database, const QString& sql, std::size_t cells, int firstCell)
    : statement(database, sql), kept(cells), firstCell(firstCell) {}

// Prepares the statement at its first use and returns the same one afterwards, when `records` no
// longer counts; each optional must therefore be asked for with one fixed number of records. The
// key is not among the columns, so SQLite assigns it.
StoredTable::Writer::Bound& StoredTable::Writer::appendStatement(std::optional<Bound>& statement,
                                                                 int records) {
    if (!statement) {
        const QString row = '(' + QStringList(fields_.size(), "?").join(", ") + ')';
        statement.emplace(
            *table_.database_,
            QString("INSERT INTO %1 (%2) VALUES %3")
                .arg(quoted(table_.name_), fieldList(fields_), QStringList(records, row).join(", ")),
            records * fields_.size(), 0);
    }
    return *statement;
}

// Binds only texts and dates that differ from what the parameter already holds, so `kept` must
// follow each such binding. With 3 fields, field 1 of record 2 is cell 2 * 3 + 1 = 7; `firstCell`
// shifts the parameter by one where the record number comes first.
void StoredTable::Writer::bind(Bound& target, int record, std::span<const Value> cells) const {
    const int first = record * static_cast<int>(fields_.size());
    for (int index = 0; index < std::ssize(cells); ++index) {
        const FieldKind kind = fields_[index].kind;
        const Value& cell = cells[index];
        const int parameter = target.firstCell + first + index;
        // Numbers and flags cost less to bind than to compare and keep.
        if (kind == FieldKind::Number || kind == FieldKind::Flag) {
            bindCell(target.statement, parameter, kind, cell);
        } else if (Value& kept = target.kept[first + index]; !(kept == cell)) {
            bindCell(target.statement, parameter, kind, cell);
            kept = cell;
        }
    }
}

void StoredTable::Writer::write(int number, std::span<const Value> cells) {
    // Read once and then counted on here, held records included, so nothing else may add to the
    // table's end while the writer is at work.
    if (!greatest_)
        greatest_ = table_.readGreatestNumber();
    if (number == *greatest_ + 1 && !fields_.empty()) {
        held_.insert(held_.end(), cells.begin(), cells.end());
        greatest_ = number;
        if (std::ssize(held_) == recordsPerStatement_ * std::ssize(fields_))
            addHeld();
        return;
    }
    // Held records have no number yet and would be numbered after this row. With 6 and 7 held,
    // writing 9 first would turn them into 10 and 11.
    finish();
    if (!replace_) {
        replace_.emplace(*table_.database_,
                         QString("REPLACE INTO %1 VALUES (?%2)")
                             .arg(quoted(table_.name_), QString(", ?").repeated(std::ssize(fields_))),
                         fields_.size(), 1);
    }
    replace_->statement.bind(0, number);
    bind(*replace_, 0, cells);
    replace_->statement.run();
    greatest_ = std::max(*greatest_, number);
}

// Of 70 records added in a row at 32 a statement, `addHeld` has written 64 by now and the last 6
// are written here. Without this call they would stay in memory.
void StoredTable::Writer::finish() {
    // Fewer than a full statement's records go one by one, so that a small change prepares no more
    // than it needs.
    const std::span<const Value> held = held_;
    for (std::size_t first = 0; first < held.size(); first += fields_.size()) {
        Bound& one = appendStatement(appendOne_, 1);
        bind(one, 0, held.subspan(first, fields_.size()));
        one.statement.run();
    }
    held_.clear();
}

void StoredTable::Writer::addHeld() {
    // Without numbers of their own, the rows are numbered on from the greatest, in their order.
    Bound& many = appendStatement(appendMany_, recordsPerStatement_);
    const std::span<const Value> held = held_;
    for (int record = 0; record < recordsPerStatement_; ++record)
        bind(many, record, held.subspan(record * fields_.size(), fields_.size()));
    many.statement.run();
    held_.clear();
}

} // namespace nb::storage
