#pragma once

#include "platform/core/signal.h"
#include "platform/core/value.h"
#include "platform/tables/field.h"
#include "platform/tables/record.h"
#include "platform/tables/schema.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace nb {

class Store;

namespace storage {
class Contents;
}

class Table;

/// Hears of the changes of a table's records, so that what is worked out from a few of them can be
/// kept up to date without reading them all.
class RecordWatcher {
public:
    /// Hears of every change to `watched` while it lives.
    explicit RecordWatcher(Table& watched);
    virtual ~RecordWatcher();
    RecordWatcher(const RecordWatcher&) = delete;
    RecordWatcher& operator=(const RecordWatcher&) = delete;

    /// Records `first` to `last` are about to change, to be removed or, beyond the count, to be added;
    /// they still read as before. `last` never passes the count + 1.
    virtual void beforeChange(int first, int last) = 0;
    /// Any record may now read differently: the table was read again or replaced whole.
    virtual void afterReplacement() = 0;

private:
    Table& watched_;
};

/// A named table of records that are numbered from 1. The object lives as long as its store and
/// stands for the name: a dropped table has no fields and no records until it is made again.
///
/// Everything here sees every record, marked or not. Filters, orders and the hiding of marked
/// records take effect in a `TableView`.
class Table {
public:
    Table(Store& store, QString name);
    ~Table();

    Store& store() const { return store_; }
    const QString& name() const { return name_; }
    bool exists() const { return exists_; }
    bool isReadOnly() const;

    // Structure

    const std::vector<FieldInfo>& fields() const;
    /// The index (from 0) of the field of that name, or -1.
    int findField(const QString& fieldName) const;
    /// The index of a field that must be there.
    int fieldIndex(const QString& fieldName) const;
    int fieldIndex(const FieldHandle& field) const;

    // Reading

    int count() const;
    bool isEmpty() const { return count() == 0; }
    bool has(int number) const { return number >= 1 && number <= count(); }
    /// The record of that number; an error when there is none.
    Record at(int number);
    Record operator[](int number) { return at(number); }
    Record first() { return at(1); }
    Record last() { return at(count()); }
    RecordIterator<Table> begin() { return {*this, 1}; }
    RecordIterator<Table> end() { return {*this, count() + 1}; }

    /// One field of one record, by the fastest way: it neither searches nor allocates. The
    /// reference is good until the next write or commit.
    const Value& value(int number, int fieldIndex) const;

    /// The first record that matches.
    std::optional<Record> find(const RecordFilter& matches);
    template <typename T>
    std::optional<Record> find(const Field<T>& field, const std::type_identity_t<T>& wanted) {
        return find([&](Record record) { return record[field] == wanted; });
    }

    /// One field of every record.
    template <typename T>
    std::vector<T> column(const Field<T>& field) const {
        const int index = fieldIndex(field);
        std::vector<T> result;
        for (int number = 1, end = count(); number <= end; ++number)
            result.push_back(Field<T>::fromValue(value(number, index)));
        return result;
    }

    // Writing

    void setValue(int number, int fieldIndex, Value value);
    /// Adds a record at the end; the fields not named are blank.
    Record append(std::initializer_list<FieldValue> values = {});
    Record appendValues(RecordValues values);
    /// Adds a copy of a record of any table, matching the fields by name.
    Record appendCopy(Record source);
    /// Adds copies of the matching records of a table, matching the fields by name.
    void appendFrom(Table& source, const RecordFilter& matches = {});

    /// Removes records at once; those behind them move up.
    void remove(int number);
    /// Removes the records of these numbers, in any order, in one pass, reading none of the others.
    void remove(std::vector<int> numbers);
    void removeIf(const RecordFilter& matches);
    /// Cuts records off the end, or adds blank ones.
    void resize(int newCount);
    void clear() { resize(0); }

    /// Puts the records themselves in order, stably.
    void sort(const RecordOrder& order);
    /// Keeps the records of these numbers, in this order: a shuffle, a rotation, a selection.
    void rearrange(const std::vector<int>& numbers);

    /// Makes functions answer for a field in place of what is stored, for a value that is cheaper
    /// to work out than to keep up to date. Without `write` the field is read-only; without
    /// `read` it is an ordinary field again.
    void deriveField(const FieldHandle& field, std::function<Value(int number)> read,
                     std::function<void(int number, const Value&)> write = {});

    // Delete marks

    bool isMarked(int number) const;
    void setMarked(int number, bool marked);
    int markedCount() const;
    void unmarkAll();
    /// Removes the marked records.
    void compact();

    // What scripts, formulas and bound controls share

    /// The number of the current record; 0 only in an empty table. Nothing but `goTo` and
    /// `close` moves it, and it stays within the table.
    int currentNumber() const;
    Record current() { return at(currentNumber()); }
    void goTo(int number);

    /// The filter and the order that every view of the table starts from.
    const RecordFilter& filter() const { return filter_; }
    const RecordOrder& order() const { return order_; }
    void setFilter(RecordFilter filter);
    void setOrder(RecordOrder order);

    /// Whether the table has been in use since it was last closed.
    bool isOpen() const { return isOpen_; }
    void open() const { isOpen_ = true; }
    /// Resets the current record, the filter and the order. The table stays reachable.
    void close();

    // Changes

    /// Grows with every change, so that what was worked out from the table can be kept until then.
    std::uint64_t revision() const { return revision_; }
    /// Changes whenever field indexes may have changed; no two tables of a store share a value.
    std::uint64_t structureId() const { return structureId_; }

    /// Tells the views that a derived field now reads differently.
    void noteChange();

    /// What the table's owner noted of its records as they last were, such as the format that its
    /// texts were written in; nothing once a record has been written since, in this program or in
    /// any other, so that the owner can trust it at the next start.
    std::optional<QString> stamp() const;
    /// Notes that of the records as they read now. The note is saved after them, in the same action.
    void setStamp(const QString& stamp);

    /// Tells `watcher` of every change from now on, until it is let go.
    void watch(RecordWatcher& watcher) { watchers_.push_back(&watcher); }
    void stopWatching(RecordWatcher& watcher) { std::erase(watchers_, &watcher); }

    /// Sent once for all the changes of an action, when the store announces them.
    Signal<> changed;
    /// Sent at once when the current record moves.
    Signal<> moved;

private:
    friend class Store;

    struct Stamp {
        std::optional<QString> text;
        /// The stamp holds while the revision is this.
        std::uint64_t revision = 0;
        bool isSaved = true;
    };

    struct DerivedField {
        std::function<Value(int)> read;
        std::function<void(int, const Value&)> write;
        Value latest;
    };

    storage::Contents& contents() const;
    storage::Contents& contentsToChange();
    void load() const;
    DerivedField* derivedField(int fieldIndex) const;
    void requireField(int fieldIndex) const;
    void requireRecord(int number) const;
    void requireWritable() const;
    void keepCurrentWithin();
    void noteWrite();
    void tellBeforeChange(int first, int last);
    void tellReplaced();

    void declare(const Schema& schema);
    void declareField(const FieldInfo& field, const Value& initial);
    void conformToSchema();
    /// Without contents, they are read from the database at the next use.
    void replaceContents(std::unique_ptr<storage::Contents> contents);
    void discardContents();
    void save();
    void forgetUnsaved();
    void noteCommitted();

    Store& store_;
    QString name_;
    std::optional<Schema> schema_;
    bool exists_ = false;
    /// Whether the database still holds a table of this name that is to go at the next save.
    bool dropIsPending_ = false;
    mutable std::unique_ptr<storage::Contents> contents_;
    mutable std::map<QString, DerivedField> derivedFields_;
    /// Read at the first use.
    mutable std::optional<Stamp> stamp_;

    mutable bool isOpen_ = false;
    int current_ = 1;
    RecordFilter filter_;
    RecordOrder order_;

    std::uint64_t revision_ = 0;
    std::uint64_t announcedRevision_ = 0;
    std::uint64_t committedRevision_ = 0;
    std::uint64_t structureId_ = 0;
    std::vector<RecordWatcher*> watchers_;
};

} // namespace nb
