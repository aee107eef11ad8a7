#pragma once

#include "platform/core/value.h"
#include "platform/tables/field.h"

#include <QString>

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace nb {

class Table;

/// Record number n of a table. It is a cheap handle that reads and writes the table itself, so
/// after a removal or a sort it means whichever record has that number then.
class Record {
public:
    Record(Table& table, int number) : table_(&table), number_(number) {}

    Table& table() const { return *table_; }
    /// The record number, from 1.
    int number() const { return number_; }

    /// Reads a field. The result is const so that `record[field] = ...` does not compile.
    template <typename T>
    std::add_const_t<T> operator[](const Field<T>& field) const {
        return Field<T>::fromValue(value(field));
    }
    template <typename T>
    void set(const Field<T>& field, const std::type_identity_t<T>& content) const {
        setValue(field, Field<T>::toValue(content));
    }
    void set(std::initializer_list<FieldValue> values) const;

    /// Reads a field of any kind by handle, index (from 0) or name. The reference is good until
    /// the next write or commit.
    const Value& value(const FieldHandle& field) const;
    const Value& value(int fieldIndex) const;
    const Value& value(const QString& fieldName) const;
    void setValue(const FieldHandle& field, Value value) const;
    void setValue(int fieldIndex, Value value) const;
    void setValue(const QString& fieldName, Value value) const;

    /// All fields, in their order.
    RecordValues values() const;
    void setValues(const RecordValues& values) const;

    /// Whether the record carries the delete mark.
    bool isMarked() const;
    void setMarked(bool marked) const;

    bool operator==(const Record&) const = default;

private:
    Table* table_;
    int number_;
};

/// Says whether a record belongs. An empty filter takes every record.
using RecordFilter = std::function<bool(Record)>;

/// One key of an order: a field, or a value computed from the record. Texts go by character code,
/// and nulls come first.
struct SortKey {
    SortKey(const FieldHandle& field);
    explicit SortKey(std::function<Value(Record)> computed);

    std::function<Value(Record)> of;
    bool isDescending = false;
};

/// The key with its direction turned round.
SortKey descending(SortKey key);

/// A text field as a key that pays no heed to case.
SortKey ignoringCase(const TextField& field);

/// Keys from the most to the least important. Records with equal keys keep their order.
using RecordOrder = std::vector<SortKey>;

/// Steps through whatever has `at(position)`, for range-based `for`.
template <typename Records>
class RecordIterator {
public:
    RecordIterator(Records& records, int position) : records_(&records), position_(position) {}

    Record operator*() const { return records_->at(position_); }
    RecordIterator& operator++() {
        ++position_;
        return *this;
    }
    bool operator==(const RecordIterator&) const = default;

private:
    Records* records_;
    int position_;
};

} // namespace nb
