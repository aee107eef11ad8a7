/*
 * Keeps a map from table name to slot and declares, finds, makes, copies, moves and drops tables
 * through it. Resolving a name first runs a declaration left for its first use, then looks in the
 * map. A slot may stand for a table that does not exist, so finding also asks `exists()`. Large
 * stored tables are copied or moved by SQL inside `write`, which first hands the database what is
 * pending; others go through a draft in memory. Changes become lasting when the action is saved,
 * by `commit` or by the destructor.
 */
#include "platform/tables/store.h"

#include "platform/core/error.h"
#include "platform/tables/storage/contents.h"
#include "platform/tables/storage/database_file.h"
#include "platform/tables/storage/log_copier.h"
#include "platform/tables/storage/notices.h"

#include <QDir>

#include <algorithm>
#include <utility>

namespace nb {

using storage::Contents;
using storage::StoredTable;

namespace {

/// Up to this many records, copying in memory is quicker than having SQLite change its schema.
constexpr int smallTable = 256;

void requireStructure(const std::vector<FieldInfo>& fields) {
    constexpr int mostFields = 1000;
    if (fields.empty() || fields.size() > mostFields)
        throw Error(QString("A table needs from 1 to %1 fields.").arg(mostFields));
    for (int index = 0; index < std::ssize(fields); ++index) {
        const QString& name = fields[index].name;
        requireIdentifier(name, "field");
        // A repeated name fails at one of its places whichever index the lookup returns: for
        // fields a, b, a it cannot equal both 0 and 2.
        if (indexOfField(fields, name) != index)
            throw Error(QString("The field name '%1' is used twice.").arg(name));
    }
}

} // namespace

Store::Store(const QString& folder) {
    storage::OpenedDatabase opened = storage::openDatabaseFile(databasePath(folder));
    database_ = std::move(opened.database);
    setAsidePath_ = opened.setAsidePath;
    logCopier_ = std::make_unique<storage::LogCopier>(databasePath(folder));
    // The hook keeps a bare pointer to the copier, which as the later member is destroyed before
    // the database. The last save therefore runs in the destructor's body, while both still live.
    database_->onCommit([copier = logCopier_.get()](int logPages) { copier->committed(logPages); });
    readCatalogue();
}

Store::~Store() {
    try {
        // Nothing is announced: whoever listened may be gone.
        saveAction();
    } catch (const Error& error) {
        // An exception must not leave a destructor, so the failure is only logged; `write` has by
        // then taken the action back.
        qWarning("%s", error.what());
    }
}

QStringList Store::notices() {
    return storage::pendingNotices(*database_);
}

void Store::dismissNotice(const QString& message) {
    write([&] { storage::dropNotice(*database_, message); });
}

QString Store::databasePath(const QString& folder) {
    return QDir(folder).absoluteFilePath("tables.db");
}

void Store::declareComputed(const Schema& schema, int count, std::function<Value(int, int)> compute) {
    const int width = static_cast<int>(schema.structure().size());
    // Cells lie record after record: with three fields and `first` 10, cell 4 is record 10 + 4 / 3
    // = 11, field 4 % 3 = 1.
    const auto fillPage = [width, compute = std::move(compute)](int first, std::span<Value> cells) {
        for (int index = 0; index < std::ssize(cells); ++index)
            cells[index] = compute(first + index / width, index % width);
    };
    (*this)[schema].contents_ = std::make_unique<Contents>(schema.structure(), count, fillPage);
}

void Store::declareOnFirstUse(const QString& name, std::function<const Schema&()> schema) {
    requireIdentifier(name, "table");
    // A stored table is read as the store opens, and its declaration mends it then as before.
    if (tables_.contains(name))
        declareOne(schema());
    else
        leftForFirstUse_.insert_or_assign(name, std::move(schema));
}

void Store::reserve(const QStringList& names) {
    reservedNames_ << names;
}

bool Store::isOwn(const QString& name) const {
    const auto found = tables_.find(name);
    return (found != tables_.end() && found->second->schema_) || leftForFirstUse_.contains(name) ||
           reservedNames_.contains(name, Qt::CaseInsensitive);
}

Table& Store::operator[](const Schema& schema) {
    Table& table = slotFor(schema.tableName());
    if (!table.schema_)
        declareOne(schema);
    return table;
}

Table& Store::table(const QString& name) {
    Table* found = find(name);
    if (!found)
        throw Error(QString("Table '%1' does not exist.").arg(name));
    return *found;
}

Table* Store::find(const QString& name) {
    declareIfLeft(name);
    const auto found = tables_.find(name);
    return found != tables_.end() && found->second->exists() ? found->second.get() : nullptr;
}

QStringList Store::tableNames() const {
    QStringList names;
    for (const auto& [key, table] : tables_) {
        if (table->exists())
            names << table->name();
    }
    if (leftForFirstUse_.empty())
        return names;
    for (const auto& [name, schema] : leftForFirstUse_)
        names << name;
    // The first map's names come sorted already; the ones added from the second map break that
    // order.
    std::ranges::sort(names, NameOrder{});
    return names;
}

Table& Store::create(const QString& name, std::vector<FieldInfo> fields) {
    requireStructure(fields);
    Table& table = slotFor(name);
    // `slotFor` has by now run a declaration left for this name, so such a table is refused here
    // as well.
    if (table.schema_)
        throw Error(QString("'%1' is one of the program's own tables.").arg(name));
    table.replaceContents(std::make_unique<Contents>(std::move(fields)));
    return table;
}

Table& Store::copy(Table& source, const QString& name) {
    Table& target = slotFor(name);
    if (&target == &source)
        return target;
    if (isBestMovedInDatabase(source, target)) {
        write([&] { StoredTable(*database_, source.name()).copyTo(target.name()); });
        // With no contents held, the target reads its new rows from the database at its next use.
        target.replaceContents(nullptr);
    } else {
        copyRecords(source, target);
    }
    return target;
}

void Store::rename(const QString& from, const QString& to) {
    Table& source = table(from);
    Table& target = slotFor(to);
    // Names that differ only in case share a slot. Going on would discard the very table that was
    // just moved.
    if (&target == &source)
        return;
    source.requireWritable();
    if (isBestMovedInDatabase(source, target)) {
        write([&] { StoredTable(*database_, source.name()).renameTo(target.name()); });
        target.replaceContents(nullptr);
    } else {
        copyRecords(source, target);
    }
    source.discardContents();
}

void Store::drop(const QString& name) {
    if (Table* found = find(name))
        found->discardContents();
}

void Store::select(Table* table) {
    selected_ = table;
    if (table)
        table->open();
}

void Store::setHidesMarked(bool hide) {
    if (std::exchange(hidesMarked_, hide) == hide)
        return;
    for (const auto& [key, table] : tables_) {
        // A table not read yet counts as changed, since its marks are unknown; a loaded one
        // without marks looks the same either way.
        if (!table->contents_ || !table->contents_->marks().empty())
            table->noteChange();
    }
}

void Store::declareOne(const Schema& schema) {
    requireStructure(schema.structure());
    slotFor(schema.tableName()).declare(schema);
}

void Store::declareIfLeft(const QString& name) {
    if (leftForFirstUse_.empty())
        return;
    const auto left = leftForFirstUse_.find(name);
    if (left == leftForFirstUse_.end())
        return;
    const std::function<const Schema&()> schema = std::move(left->second);
    // The entry goes before the declaration runs, because `declareOne` comes back here through
    // `slotFor` and would otherwise find it again without end.
    leftForFirstUse_.erase(left);
    declareOne(schema());
}

Table& Store::slotFor(const QString& name) {
    declareIfLeft(name);
    if (const auto found = tables_.find(name); found != tables_.end())
        return *found->second;
    requireIdentifier(name, "table");
    return *(tables_[name] = std::make_unique<Table>(*this, name));
}

void Store::readAhead(const QStringList& names) {
    for (const QString& name : names) {
        // Looks in the map directly, since `find` would run a declaration left for first use.
        const auto found = tables_.find(name);
        if (found == tables_.end() || !found->second->exists_ || found->second->contents_)
            continue;
        found->second->load();
        // Their first records are what the first window shows, so they are read here as well. A read
        // that fails is made again, and told, where the records are first used.
        if (storage::Contents& contents = *found->second->contents_; contents.count() > 0) {
            try {
                contents.record(1);
            } catch (const Error&) {
            }
        }
    }
}

void Store::readCatalogue() {
    for (const QString& name : storage::storedTableNames(*database_))
        slotFor(name).exists_ = true;
}

// SQL can move just what the database holds: computed tables and derived fields get their values
// from functions, and a declared target must have the same fields. At 256 records the copy is made
// in memory, at 257 in the database.
bool Store::isBestMovedInDatabase(const Table& source, const Table& target) const {
    const bool isPlainlyStored =
        &source.store() == this && !source.isReadOnly() && source.derivedFields_.empty();
    const bool fitsTarget = !target.schema_ || (!target.isReadOnly() && target.fields() == source.fields());
    return isPlainlyStored && fitsTarget && source.count() > smallTable;
}

void Store::copyRecords(Table& source, Table& target) {
    if (!source.exists())
        throw Error(QString("Table '%1' does not exist.").arg(source.name()));
    // The copy is made aside, so that a value that does not fit leaves the target as it was.
    Table draft(*this, target.name());
    draft.replaceContents(std::make_unique<Contents>(target.schema_ ? target.fields() : source.fields()));
    draft.appendFrom(source);
    // The draft began empty and took every record in order, so a record has the same number in
    // both.
    for (const int number : source.contents().marks())
        draft.setMarked(number, true);
    target.replaceContents(std::move(draft.contents_));
}

} // namespace nb
